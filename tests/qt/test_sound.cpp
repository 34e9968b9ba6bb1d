/*
 * Follows a sound from the bytes of a WAV file to what an output receives. The tests assemble
 * files from WavParts, decode them to 16-bit samples, convert rate and channels, and mix voices
 * into a buffer. Shipped sounds go through all these steps and are compared sample by sample. The
 * player tests play files from disk, and the last one supplies its own output and clock, so that
 * failures and the passing of time are decided by the test.
 */
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/wav.h"
#include "platform/qt/audio_output.h"
#include "platform/qt/mixer.h"
#include "platform/qt/sound_player.h"
#include "qt_test_support.h"

namespace {

// Low byte first, as WAV requires. Negative values come out in two's complement: -1000 is 0xFC18
// and is written as 18 FC.
void put16(std::string& s, int v)
{
    s += char(v & 0xff);
    s += char((v >> 8) & 0xff);
}
void put32(std::string& s, std::uint32_t v)
{
    put16(s, int(v & 0xffff));
    put16(s, int(v >> 16));
}

// Tests name the fields they change, and C++ wants them named in the order declared here, so
// moving a field breaks those initialisers. Left alone, the parts describe 16-bit mono PCM without
// any sound data.
struct WavParts {
    int tag = 1, channels = 1, rate = 8000, bits = 16;
    std::vector<std::int16_t> samples = {};
    std::string extraChunk = {};  // placed between the format and the data
    std::string data = {};        // the sample bytes as they are, in place of `samples`
    int subFormat = 0;            // non-zero: the extensible form with this format inside
};

std::string wav(const WavParts& w)
{
    std::string fmt;
    put16(fmt, w.subFormat ? 0xFFFE : w.tag);
    put16(fmt, w.channels);
    put32(fmt, std::uint32_t(w.rate));
    // Bytes per second, then bytes per frame. For 24-bit stereo at 96000 Hz these are 576000 and
    // 6.
    put32(fmt, std::uint32_t(w.rate * w.channels * w.bits / 8));
    put16(fmt, w.channels * w.bits / 8);
    put16(fmt, w.bits);
    if (w.subFormat) {
        // The number of bytes that follow in this chunk: 2 + 4 + 2 + 14 = 22.
        put16(fmt, 22);
        put16(fmt, w.bits);  // valid bits
        put32(fmt, w.channels == 2 ? 3 : 4);  // speaker positions
        put16(fmt, w.subFormat);
        // The length is given because the bytes include zeros, which would otherwise end the
        // string early. With the two bytes of the format before them they make a 16-byte
        // identifier.
        fmt += std::string("\0\0\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71", 14);
    }
    std::string data = w.data;
    for (auto v : w.samples) put16(data, v);
    std::string body = "WAVEfmt ";
    put32(body, std::uint32_t(fmt.size()));
    body += fmt + w.extraChunk + "data";
    // The chunk states its size without the padding byte, while the RIFF size further down is
    // taken from the whole body and includes it.
    put32(body, std::uint32_t(data.size()));
    body += data;
    if (data.size() % 2) body += '\0';
    std::string out = "RIFF";
    put32(out, std::uint32_t(body.size()));
    return out + body;
}

// Takes ints, so that values above 0x7f can be listed without a narrowing error where char is
// signed.
std::string bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int v : b) s += char(v);
    return s;
}
std::string floats(std::initializer_list<float> fs)
{
    std::string s;
    // The bit pattern of the float is written as an integer, so that put32 settles the byte order.
    for (float f : fs) put32(s, std::bit_cast<std::uint32_t>(f));
    return s;
}

TEST(Wav, DecodesSixteenBitPcm)
{
    // Holds both ends of the 16-bit range, so a slip in sign or byte order changes a value.
    WavParts mono{.samples = {0, 1000, -1000, 32767, -32768}};
    auto a = rt::decodeWav(wav(mono), nullptr);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rate, 8000);
    EXPECT_EQ(a->channels, 1);
    EXPECT_EQ(a->samples, mono.samples);

    // An odd-sized chunk before the data is padded to an even size.
    WavParts stereo{.channels = 2, .rate = 44100, .samples = {1, 2, 3, 4}, .extraChunk = std::string("LIST\3\0\0\0abc\0", 12)};
    auto b = rt::decodeWav(wav(stereo), nullptr);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->channels, 2);
    // Four interleaved samples on two channels make two frames.
    EXPECT_EQ(b->frames(), 2u);
    EXPECT_EQ(b->samples, stereo.samples);
}

// What sound editors write, each read as 16-bit samples at its own rate and layout.
TEST(Wav, DecodesTheFormatsSoundEditorsWrite)
{
    // 8-bit samples are unsigned around 128 and scaled by 256: 0xff gives 127 * 256 = 32512 and
    // 0x00 gives -32768. Wider integers keep their top 16 bits: the 24-bit bytes 00 34 12, low
    // byte first, give 0x1234, and 00 cc ed give 0xedcc, which is -0x1234.
    struct Case {
        const char* what;
        WavParts parts;
        // Floats are multiplied by 32768 and clipped: 0.5 gives 16384, while 1.0 and 2.0 both end
        // at 32767, and NaN becomes 0.
        std::vector<std::int16_t> samples;
    } cases[] = {
        {"8-bit unsigned, mono, 8000 Hz", {.channels = 1, .rate = 8000, .bits = 8, .data = bytes({0x80, 0xff, 0x00, 0x81, 0x7f})},
         {0, 32512, -32768, 256, -256}},
        {"8-bit unsigned, stereo, 11025 Hz", {.channels = 2, .rate = 11025, .bits = 8, .data = bytes({0x00, 0xff, 0x80, 0x80})},
         {-32768, 32512, 0, 0}},
        {"16-bit, stereo, 44100 Hz", {.channels = 2, .rate = 44100, .samples = {1000, -1000, 32767, -32768}},
         {1000, -1000, 32767, -32768}},
        {"24-bit, mono, 48000 Hz",
         {.channels = 1, .rate = 48000, .bits = 24,
          .data = bytes({0xff, 0xff, 0x7f, 0x00, 0x00, 0x80, 0x00, 0x01, 0x00, 0x00, 0xff, 0xff})},
         {32767, -32768, 1, -1}},
        {"24-bit extensible, stereo, 96000 Hz",
         {.channels = 2, .rate = 96000, .bits = 24, .data = bytes({0x00, 0x34, 0x12, 0x00, 0xcc, 0xed}), .subFormat = 1},
         {0x1234, -0x1234}},
        {"32-bit PCM, mono, 22050 Hz", {.channels = 1, .rate = 22050, .bits = 32, .data = bytes({0, 0, 0xff, 0x7f, 0, 0, 0, 0x80})},
         {32767, -32768}},
        {"32-bit float, stereo, 44100 Hz",
         {.tag = 3, .channels = 2, .rate = 44100, .bits = 32, .data = floats({0.5f, -0.5f, 1.0f, -1.0f, 2.0f, 0.0f})},
         {16384, -16384, 32767, -32768, 32767, 0}},
        {"32-bit float extensible, mono, 16000 Hz",
         {.channels = 1, .rate = 16000, .bits = 32, .data = floats({0.25f, NAN}), .subFormat = 3},
         {8192, 0}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto p = rt::decodeWav(wav(c.parts), &error);
        // Streams the decoder's own reason, so a failing case says what was refused.
        ASSERT_TRUE(p) << c.what << ": " << error;
        EXPECT_EQ(p->rate, c.parts.rate) << c.what;
        EXPECT_EQ(p->channels, c.parts.channels) << c.what;
        EXPECT_EQ(p->samples, c.samples) << c.what;
    }
}

TEST(Wav, RefusesWhatItCannotPlayWithAReason)
{
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // Its parts are 12 bytes of RIFF header, 8 of chunk header and 16 of format. Cut at 20 the
    // format chunk is announced but empty; cut at 36 the format is whole and no data chunk
    // follows.
    std::string good = wav({.samples = {1, 2, 3}});
    const Case cases[] = {
        {"", "not a RIFF/WAVE"},
        {std::string("RIFF\0\0\0\0WAVX", 12), "not a RIFF/WAVE"},
        {wav({.bits = 12, .samples = {1}}), "12-bit PCM"},
        {wav({.tag = 3, .samples = {1}}), "16-bit float"},
        {wav({.tag = 2, .samples = {1}}), "compressed"},
        {wav({.bits = 32, .data = "\1\2\3", .subFormat = 2}), "compressed"},
        {wav({}), "no sound data"},
        {wav({.channels = 6, .samples = {1}}), "6 channels"},
        {good.substr(0, 20), "format chunk too short"},
        {good.substr(0, 36), "no sound data"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(rt::decodeWav(c.bytes, &error)) << c.reason;
        // The reason needs to appear somewhere within the message, so its wording around that may
        // change. The string is new for each case, so no earlier message can satisfy the check.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
    }
}

TEST(Wav, ACutFileKeepsTheWholeFramesItHas)
{
    std::string bytes = wav({.channels = 2, .samples = {1, 2, 3, 4, 5, 6}});
    // Three stereo frames take 12 bytes. With 3 cut off, 9 remain: two whole frames of 4 bytes and
    // one byte that is dropped, although the data chunk still announces 12.
    auto p = rt::decodeWav(bytes.substr(0, bytes.size() - 3), nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->samples, (std::vector<std::int16_t>{1, 2, 3, 4}));
}

TEST(Wav, ConvertsRateAndChannels)
{
    rt::Pcm mono{.rate = 100, .channels = 1, .samples = {0, 100, 200, 300}};
    // Doubling the rate turns 4 frames into 8. Output frame 1 falls at source position 0.5,
    // between 0 and 100, and its two channels are samples 2 and 3.
    rt::Pcm up = rt::convertPcm(mono, 200, 2);
    EXPECT_EQ(up.frames(), 8u);
    EXPECT_EQ(up.samples[0], 0);
    EXPECT_EQ(up.samples[2], 50);  // halfway between the first two, on the left
    EXPECT_EQ(up.samples[3], 50);  // and the same on the right
    rt::Pcm stereo{.rate = 100, .channels = 2, .samples = {100, 300, -100, -300}};
    // Going to mono takes the mean of each frame: (100 + 300) / 2 = 200.
    rt::Pcm down = rt::convertPcm(stereo, 100, 1);
    EXPECT_EQ(down.samples, (std::vector<std::int16_t>{200, -200}));
}

TEST(Mixer, SumsVoicesClipsAndLoops)
{
    rtqt::Mixer m(1);
    auto a = std::make_shared<rt::Pcm>(rt::Pcm{.rate = 10, .channels = 1, .samples = {30000, 1, 2}});
    auto b = std::make_shared<rt::Pcm>(rt::Pcm{.rate = 10, .channels = 1, .samples = {10000, 10}});
    // Voice 1 yields 30000, 1, 2, 30000, 1, 2 and voice 2 yields 10000, 10. The first sum, 40000,
    // is clipped to 32767, and the second pass of voice 1 starts within the same buffer.
    m.add(1, a, 2);  // played twice
    m.add(2, b, 1);
    std::int16_t out[8];
    m.mix(out, 4);
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 4), (std::vector<std::int16_t>{32767, 11, 2, 30000}));
    EXPECT_TRUE(m.playing(1));
    EXPECT_FALSE(m.playing(2));
    m.mix(out, 4);
    // The rest of the buffer is filled with zeros once the voices have run out, not left as it
    // was.
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 4), (std::vector<std::int16_t>{1, 2, 0, 0}));
    EXPECT_TRUE(m.idle());
}

TEST(Mixer, StoppingOneVoiceLeavesTheOthers)
{
    rtqt::Mixer m(2);
    auto s = std::make_shared<rt::Pcm>(rt::Pcm{.rate = 10, .channels = 2, .samples = {5, 6, 7, 8}});
    m.add(1, s, 1);
    m.add(2, s, 1);
    m.add(3, std::make_shared<rt::Pcm>(rt::Pcm{.rate = 10, .channels = 1, .samples = {1}}), 1);  // wrong layout
    EXPECT_FALSE(m.playing(3));
    m.stop(1);
    // An id that was never added must change nothing.
    m.stop(42);
    std::int16_t out[4];
    m.mix(out, 2);
    // Voice 2 alone. With voice 1 still in the mix the values would be doubled.
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 4), (std::vector<std::int16_t>{5, 6, 7, 8}));
}

// On a machine with an audio device, every shipped sound reaches the device as this.
TEST(ShippedSounds, EachDecodesAndMixesToAudibleSamplesOfItsLength)
{
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(SOURCE_ASSETS))
        if (e.path().extension() == ".wav") files.push_back(e.path());
    ASSERT_FALSE(files.empty());
    struct Output {
        int rate, channels;
    } outputs[] = {{48000, 2}, {44100, 1}};
    for (const auto& file : files)
        for (auto [rate, channels] : outputs) {
            SCOPED_TRACE(file.filename().string() + " at " + std::to_string(rate) + " Hz, " + std::to_string(channels) + " ch");
            std::string error;
            auto decoded = rt::decodeWavFile(file, &error);
            ASSERT_TRUE(decoded) << error;
            auto sound = std::make_shared<const rt::Pcm>(rt::convertPcm(*decoded, rate, channels));
            // Length is kept in time, not in frames: 11025 frames at 22050 Hz become 24000 at
            // 48000 Hz, rounded to the nearest.
            const auto frames = std::size_t(std::llround(double(decoded->frames()) * rate / decoded->rate));
            ASSERT_EQ(sound->frames(), frames);
            EXPECT_GE(double(frames) / rate, 0.1) << "too short to hear";

            rtqt::Mixer mixer(channels);
            mixer.add(1, sound, 1);
            std::vector<std::int16_t> out(frames * std::size_t(channels));
            // All but the last frame first, so that the voice must still be playing; the one frame
            // mixed next must end it. Together they pin its length to the frame.
            mixer.mix(out.data(), frames - 1);
            EXPECT_TRUE(mixer.playing(1)) << "ends early";
            mixer.mix(out.data() + (frames - 1) * std::size_t(channels), 1);
            EXPECT_TRUE(mixer.idle()) << "goes on past its end";
            // A single voice passes through the mixer unchanged.
            EXPECT_EQ(out, sound->samples);
            // The root of the mean square measures loudness over the whole sound, so one loud
            // click in a long silence does not pass for it.
            double energy = 0;
            for (auto v : out) energy += double(v) * v;
            EXPECT_GT(std::sqrt(energy / double(out.size())), 1000) << "too quiet to hear";
        }
}

TEST(SoundPlayer, NeverReusesIdsAndNeverBlocks)
{
    qtApp();
    QTemporaryDir dir;
    QString bad = dir.filePath("bad.wav");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a sound");
    f.close();
    QElapsedTimer clock;
    // Started before the player is built, so the time limit covers its construction as well as the
    // calls.
    clock.start();
    rtqt::QtSoundPlayer player;
    // A file that cannot be decoded still gets an id, as does one that does not exist, and later
    // ids are higher.
    int a = player.play(bad.toStdString(), 1);
    int b = player.play(dir.filePath("missing.wav").toStdString(), 3);
    EXPECT_LT(a, b);
    EXPECT_FALSE(player.isPlaying(a));
    EXPECT_FALSE(player.isPlaying(b));
    player.stop(a);
    player.stop(12345);
    EXPECT_GT(player.play(bad.toStdString(), 1), b);
    EXPECT_LT(clock.elapsed(), 3000);
}

// An output that is there or not, as the test decides, and that can break.
struct StubOutput : rtqt::AudioOutput {
    // The counter belongs to the test and outlives each output, so the total goes on when the
    // player replaces one.
    explicit StubOutput(std::int64_t& w) : written(w) {}
    bool broken = false;
    std::int64_t& written;  // by every output the test made
    bool open() override { return true; }
    int sampleRate() const override { return 8000; }
    int channels() const override { return 1; }
    bool failed() const override { return broken; }
    // The same room is reported however much has been written, so this output never fills up.
    std::int64_t bytesFree() const override { return 256; }
    void write(const std::int16_t*, std::int64_t bytes) override { written += bytes; }
    void close() override {}
};

// A sound server that restarts, or starts after the first sound: the next sound opens the
// output again, but no more than once a second, so a missing server costs nothing per sound.
TEST(SoundPlayer, OpensTheOutputAgainAfterAFailureAtMostOnceASecond)
{
    qtApp();
    QTemporaryDir dir;
    const std::string note = dir.filePath("note.wav").toStdString();
    // 4000 samples at the default 8000 Hz last half a second, in the same rate and layout as the
    // stub output.
    std::ofstream(note, std::ios::binary) << wav({.samples = std::vector<std::int16_t>(4000, 9000)});

    using namespace std::chrono_literals;
    // Starts at zero and moves when a step sets it. The first attempt must therefore not be held
    // back by a last try taken to be at zero. These variables are declared before the player,
    // whose functions refer to them, and so outlive it.
    std::chrono::steady_clock::time_point now{};
    bool serverUp = false;
    int tries = 0;
    std::int64_t written = 0;
    StubOutput* current = nullptr;
    rtqt::QtSoundPlayer player(
        [&]() -> std::unique_ptr<rtqt::AudioOutput> {
            // Counts attempts that fail too, as these are what the limit is about.
            ++tries;
            if (!serverUp) return nullptr;
            auto out = std::make_unique<StubOutput>(written);
            // A plain pointer to an output the player owns. It may be used just while the player
            // holds that output, which is so in both steps that break the stream.
            current = out.get();
            return out;
        },
        [&] { return now; });

    // The second is counted from the last attempt, not from the failure: the stream opened at 1000
    // ms breaks at 1300 ms, 1999 ms is still too early, and 2000 ms is just late enough.
    struct Step {
        std::chrono::milliseconds at;
        bool serverUp, breakStream;
        int tries;     // open attempts so far
        bool playing;  // the sound just played reaches an output
    } steps[] = {
        {0ms, false, false, 1, false},     // no server at the first sound
        {500ms, true, false, 1, false},    // the server is up, but the last try is too recent
        {1000ms, true, false, 2, true},    // a second later: opened
        {1100ms, true, false, 2, true},    // working: no new try
        {1300ms, true, true, 2, false},    // the stream breaks: closed, the last try too recent
        {1999ms, true, false, 2, false},
        {2000ms, true, false, 3, true},    // opened again
        {2200ms, false, true, 3, false},   // the server goes away
        {3500ms, false, false, 4, false},  // tried again, still away
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.at.count()) + " ms");
        // Time, server and stream are set before play(), which is where the player looks at them.
        now = std::chrono::steady_clock::time_point(s.at);
        serverUp = s.serverUp;
        if (s.breakStream && current) current->broken = true;
        const std::int64_t before = written;
        int id = player.play(note, 1);
        EXPECT_EQ(tries, s.tries);
        EXPECT_EQ(player.isPlaying(id), s.playing);
        // Compared straight after play(), so the first samples have to be handed over within that
        // call.
        EXPECT_EQ(written > before, s.playing) << "what reached the output";
    }
}

}  // namespace
