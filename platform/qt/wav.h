#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtqt {

// 16-bit samples, interleaved by channel.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// A RIFF/WAVE file of 16-bit PCM, mono or stereo. Nothing, and what is wrong in `error`, otherwise.
std::optional<Pcm> decodeWav(std::string_view bytes, std::string* error);

// The same sound at another rate and channel count (linear interpolation, channels averaged).
Pcm convertPcm(const Pcm& in, int rate, int channels);

}  // namespace rtqt
