/*
 * Mixes the playing voices into one block of samples on each call to mix(), which also moves each
 * voice forward and removes those that have ended.
 */
#include "mixer.h"

#include <algorithm>

namespace rtqt {

void Mixer::add(int id, std::shared_ptr<const rt::Pcm> pcm, int loops)
{
    if (!pcm || pcm->frames() == 0 || pcm->channels != channels_) return;
    voices_.push_back({id, std::move(pcm), std::max(1, loops)});
}

void Mixer::stop(int id)
{
    // Removes every voice with this id, as add() does not check for duplicates.
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

bool Mixer::playing(int id) const
{
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void Mixer::mix(std::int16_t* out, std::size_t frames)
{
    const std::size_t n = frames * std::size_t(channels_);
    // Sums are 32-bit so that clipping happens once, at the end: 30000 + 30000 - 40000 gives
    // 20000, not a value cut off halfway.
    sum_.assign(n, 0);
    for (auto& v : voices_) {
        const std::size_t total = v.pcm->frames();
        std::size_t done = 0;
        // Wraps within a block: a 3-frame sound with two loops, asked for 5 frames, copies 3,
        // rewinds, then copies 2.
        while (done < frames && v.loopsLeft > 0) {
            std::size_t take = std::min(frames - done, total - v.frame);
            const std::int16_t* src = v.pcm->samples.data() + v.frame * std::size_t(channels_);
            std::int32_t* dst = sum_.data() + done * std::size_t(channels_);
            for (std::size_t i = 0; i < take * std::size_t(channels_); ++i) dst[i] += src[i];
            done += take;
            v.frame += take;
            if (v.frame == total) {
                v.frame = 0;
                --v.loopsLeft;
            }
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.loopsLeft <= 0; });
    for (std::size_t i = 0; i < n; ++i) out[i] = std::int16_t(std::clamp(sum_[i], -32768, 32767));
}

}  // namespace rtqt
