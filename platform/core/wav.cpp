/*
 * Decodes WAV sound into 16-bit samples and converts such samples to another rate or channel
 * count. decodeWavFile checks the size, loads the file and hands its bytes to decodeWav, which
 * walks the chunks, settles the encoding from the format chunk and converts the data chunk through
 * sample16. Failures return nothing and put a message in error when the caller gave one.
 * convertPcm is a separate step on decoded sound.
 */
#include "wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "artwork_limits.h"

namespace rt {

namespace {
std::uint32_t le32(const char* p)
{
    // Going through unsigned char keeps bytes of 0x80 and above from being sign-extended over the
    // others. Assembling by shifts gives the same value on any host byte order.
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
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr const char* kPlayed = "only 8, 16, 24 or 32-bit PCM and 32-bit float are played";

enum class Encoding { Unsigned8, Signed16, Signed24, Signed32, Float32 };

std::optional<Encoding> encodingOf(std::uint16_t tag, int bits, std::string* error)
{
    if (tag != kPcm && tag != kFloat) {
        fail(error, "compressed sound (format " + std::to_string(tag) + "); " + kPlayed);
        return std::nullopt;
    }
    if (tag == kFloat && bits == 32) return Encoding::Float32;
    if (tag == kPcm) switch (bits) {
        case 8: return Encoding::Unsigned8;
        case 16: return Encoding::Signed16;
        case 24: return Encoding::Signed24;
        case 32: return Encoding::Signed32;
        default: break;
        }
    fail(error, std::to_string(bits) + "-bit " + (tag == kFloat ? "float" : "PCM") + " samples; " + kPlayed);
    return std::nullopt;
}

// Wider samples keep their 16 most significant bits; floats run from -1 to 1.
std::int16_t sample16(const char* p, Encoding e)
{
    // Eight-bit samples are unsigned with silence at 128, so 0 becomes -32768 and 255 becomes
    // 32512. The wider integers are little-endian, so skipping the first one or two bytes leaves
    // the top 16 bits.
    switch (e) {
    case Encoding::Unsigned8: return std::int16_t((static_cast<unsigned char>(p[0]) - 128) * 256);
    case Encoding::Signed16: return std::int16_t(le16(p));
    case Encoding::Signed24: return std::int16_t(le16(p + 1));
    case Encoding::Signed32: return std::int16_t(le16(p + 2));
    case Encoding::Float32: {
        float f = std::bit_cast<float>(le32(p));
        // NaN would pass through the clamp and has no meaningful rounding, so it becomes silence.
        if (std::isnan(f)) return 0;
        // 1.0 scales to 32768, one more than 16 bits can hold, hence the cap; -1.0 gives exactly
        // -32768.
        return std::int16_t(std::min(std::lround(std::clamp(double(f), -1.0, 1.0) * 32768), 32767L));
    }
    }
    return 0;
}
}  // namespace

std::optional<Pcm> decodeWav(std::string_view bytes, std::string* error)
{
    const char* d = bytes.data();
    const std::size_t n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) {
        fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    std::optional<Encoding> encoding;
    std::size_t sampleBytes = 0;
    Pcm pcm;
    std::size_t pos = 12;
    // Needs a full 8-byte chunk header to go on. Chunks other than the format and the data are
    // skipped, and the first data chunk ends the walk.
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
            // A rate too big for int turns negative here and is refused by the range check below.
            int rate = int(le32(d + body + 4));
            int bits = le16(d + body + 14);  // the container's size, also in the extensible form
            // The extensible form keeps the real format tag in the first two bytes of its
            // sub-format, at offset 24. If the chunk is too short for that, the tag stays as it is
            // and encodingOf refuses it.
            if (tag == kExtensible && avail >= 26) tag = le16(d + body + 24);
            encoding = encodingOf(tag, bits, error);
            if (!encoding) return std::nullopt;
            if (channels < 1 || channels > 2 || rate < 1000 || rate > 384000) {
                fail(error, "unsupported layout: " + std::to_string(channels) + " channels at " +
                                std::to_string(rate) + " Hz");
                return std::nullopt;
            }
            pcm.channels = channels;
            pcm.rate = rate;
            sampleBytes = std::size_t(bits / 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The sample size and channel count must be known by now; this also keeps frameBytes
            // from being zero in the division.
            if (!encoding) {
                fail(error, "sound data before its format");
                return std::nullopt;
            }
            const std::size_t frameBytes = sampleBytes * std::size_t(pcm.channels);
            // Dividing first drops a partial last frame: 10 bytes of 16-bit stereo hold 2 whole
            // frames of 4 bytes, so 4 samples.
            const std::size_t count = avail / frameBytes * std::size_t(pcm.channels);
            if (count == 0) {
                fail(error, "no sound data");
                return std::nullopt;
            }
            // Converted to the output's rate, a long sound at a low rate would grow a hundredfold.
            if (count / std::size_t(pcm.channels) > std::size_t(detail::kMaxSoundSeconds) * std::size_t(pcm.rate)) {
                fail(error, "lasts over " + std::to_string(detail::kMaxSoundSeconds) + " s");
                return std::nullopt;
            }
            pcm.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) pcm.samples[i] = sample16(d + body + sampleBytes * i, *encoding);
            return pcm;
        }
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    fail(error, encoding ? "no sound data" : "no format chunk");
    return std::nullopt;
}

std::optional<Pcm> decodeWavFile(const std::filesystem::path& file, std::string* error)
{
    std::error_code ec;
    // Checked before reading, so an oversized file is never loaded. If the size cannot be read,
    // opening the file decides.
    if (auto size = std::filesystem::file_size(file, ec); !ec && size > detail::kMaxWavBytes) {
        fail(error, "is larger than " + std::to_string(detail::kMaxWavBytes >> 20) + " MB");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fail(error, "cannot be opened");
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeWav(bytes, error);
}

Pcm convertPcm(const Pcm& in, int rate, int channels)
{
    Pcm out;
    out.rate = rate;
    out.channels = channels;
    const std::size_t inFrames = in.frames();
    // The result then has the requested rate and channels but no samples.
    if (inFrames == 0 || rate <= 0 || channels <= 0) return out;
    if (in.rate == rate && in.channels == channels) return in;
    // Keeps the duration: 3 frames at 22050 Hz become 6 at 44100 Hz. The input's rate must not be
    // zero.
    const std::size_t outFrames = std::size_t(std::llround(double(inFrames) * rate / in.rate));
    out.samples.resize(outFrames * std::size_t(channels));
    auto sampleAt = [&](std::size_t frame, int ch) -> double {
        // Interpolation asks for the frame after the current one, which at the end does not exist;
        // the last frame is repeated instead.
        frame = std::min(frame, inFrames - 1);
        if (in.channels == channels) return in.samples[frame * std::size_t(channels) + std::size_t(ch)];
        // Mono is copied to each output channel. Any other change of count gives each output
        // channel the average of all the input ones.
        if (in.channels == 1) return in.samples[frame];
        double sum = 0;
        for (int c = 0; c < in.channels; ++c) sum += in.samples[frame * std::size_t(in.channels) + std::size_t(c)];
        return sum / in.channels;
    };
    const double step = double(in.rate) / rate;
    for (std::size_t f = 0; f < outFrames; ++f) {
        // Blends the two input frames around the output's position. Doubling the rate makes step
        // 0.5, so output frame 1 falls halfway between input frames 0 and 1: samples 100 and 200
        // give 150. A weighted average stays between its two samples, so the result fits 16 bits.
        double src = f * step;
        auto i = std::size_t(src);
        double frac = src - double(i);
        for (int ch = 0; ch < channels; ++ch) {
            double v = sampleAt(i, ch) * (1 - frac) + sampleAt(i + 1, ch) * frac;
            out.samples[f * std::size_t(channels) + std::size_t(ch)] = std::int16_t(std::lround(v));
        }
    }
    return out;
}

}  // namespace rt
