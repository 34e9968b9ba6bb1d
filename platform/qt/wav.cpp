/*
 * Reads 16-bit sound out of a WAVE file held in memory and fits it to another rate and channel
 * count. decodeWav walks the chunks in file order, skips those it does not know and returns at the
 * first data chunk, which must follow the format. convertPcm works on the result and leaves its
 * input as it is.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rtqt {

namespace {
std::uint32_t le32(const char* p)
{
    // Through unsigned char, since a plain char may be signed and a byte from 0x80 up would spread
    // its sign over the higher bits.
    auto b = [p](int i) { return std::uint32_t(static_cast<unsigned char>(p[i])); };
    return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}
std::uint16_t le16(const char* p)
{
    return std::uint16_t(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

bool fail(std::string* error, std::string what)
{
    if (error) *error = std::move(what);
    return false;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;
}  // namespace

std::optional<Pcm> decodeWav(std::string_view bytes, std::string* error)
{
    const char* d = bytes.data();
    const std::size_t n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) {
        fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    bool haveFormat = false;
    Pcm pcm;
    std::size_t pos = 12;
    // Room for a whole chunk header, which also keeps n - body from wrapping below zero.
    while (pos + 8 <= n) {
        const char* chunk = d + pos;
        std::size_t size = le32(chunk + 4);
        std::size_t body = pos + 8;
        std::size_t avail = std::min(size, n - body);  // a cut last chunk keeps what it has
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (avail < 16) {
                fail(error, "format chunk too short");
                return std::nullopt;
            }
            std::uint16_t tag = le16(d + body);
            int channels = le16(d + body + 2);
            // A rate of 2^31 or more turns negative here and is refused by the range check below.
            int rate = int(le32(d + body + 4));
            int bits = le16(d + body + 14);
            // The extensible form keeps the real format in the first two bytes of its sub-format,
            // at offset 24. A chunk too short for it keeps its tag and is refused.
            if (tag == kExtensible && avail >= 26) tag = le16(d + body + 24);
            if (tag != kPcm) {
                fail(error, "compressed sound (format " + std::to_string(tag) + "); only 16-bit PCM is played");
                return std::nullopt;
            }
            if (bits != 16) {
                fail(error, std::to_string(bits) + "-bit samples; only 16-bit PCM is played");
                return std::nullopt;
            }
            if (channels < 1 || channels > 2 || rate < 1000 || rate > 384000) {
                fail(error, "unsupported layout: " + std::to_string(channels) + " channels at " +
                                std::to_string(rate) + " Hz");
                return std::nullopt;
            }
            pcm.channels = channels;
            pcm.rate = rate;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                fail(error, "sound data before its format");
                return std::nullopt;
            }
            // Whole frames only: 7 bytes of stereo hold 3 samples, of which 2 are kept.
            std::size_t count = avail / 2 / std::size_t(pcm.channels) * std::size_t(pcm.channels);
            pcm.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) pcm.samples[i] = std::int16_t(le16(d + body + 2 * i));
            return pcm;
        }
        // The declared size, not the available one: a chunk running past the end puts pos beyond n
        // and ends the loop.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    fail(error, haveFormat ? "no sound data" : "no format chunk");
    return std::nullopt;
}

Pcm convertPcm(const Pcm& in, int rate, int channels)
{
    Pcm out;
    out.rate = rate;
    out.channels = channels;
    const std::size_t inFrames = in.frames();
    if (inFrames == 0 || rate <= 0 || channels <= 0) return out;
    if (in.rate == rate && in.channels == channels) return in;
    const std::size_t outFrames = std::size_t(std::llround(double(inFrames) * rate / in.rate));
    out.samples.resize(outFrames * std::size_t(channels));
    // The frame is clamped because interpolation asks for the one after the last. Mono goes to
    // each output channel; other differing counts are averaged.
    auto sampleAt = [&](std::size_t frame, int ch) -> double {
        frame = std::min(frame, inFrames - 1);
        if (in.channels == channels) return in.samples[frame * std::size_t(channels) + std::size_t(ch)];
        if (in.channels == 1) return in.samples[frame];
        double sum = 0;
        for (int c = 0; c < in.channels; ++c) sum += in.samples[frame * std::size_t(in.channels) + std::size_t(c)];
        return sum / in.channels;
    };
    const double step = double(in.rate) / rate;
    for (std::size_t f = 0; f < outFrames; ++f) {
        double src = f * step;
        auto i = std::size_t(src);
        double frac = src - double(i);
        for (int ch = 0; ch < channels; ++ch) {
            // From 22050 to 44100 Hz the step is 0.5, so output frame 3 reads position 1.5, half
            // of frame 1 and half of frame 2. The mix lies between two samples and so fits 16
            // bits.
            double v = sampleAt(i, ch) * (1 - frac) + sampleAt(i + 1, ch) * frac;
            out.samples[f * std::size_t(channels) + std::size_t(ch)] = std::int16_t(std::lround(v));
        }
    }
    return out;
}

}  // namespace rtqt
