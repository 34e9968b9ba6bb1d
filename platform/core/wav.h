#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// 16-bit samples, interleaved by channel.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// A RIFF/WAVE file as sound editors write it: 8-bit unsigned, 16, 24 or 32-bit PCM, or
// 32-bit float; mono or stereo; any rate from 1000 to 384000 Hz. Nothing, and what is
// wrong in `error`, for a file that cannot be played or holds no sound.
std::optional<Pcm> decodeWav(std::string_view bytes, std::string* error);
std::optional<Pcm> decodeWavFile(const std::filesystem::path& file, std::string* error);

// The same sound at another rate and channel count (linear interpolation, channels averaged).
Pcm convertPcm(const Pcm& in, int rate, int channels);

}  // namespace rt
