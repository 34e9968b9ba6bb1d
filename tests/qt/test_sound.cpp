#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstring>

#include "platform/qt/mixer.h"
#include "platform/qt/sound_player.h"
#include "platform/qt/wav.h"
#include "qt_test_support.h"

namespace {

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

struct WavParts {
    int tag = 1, channels = 1, rate = 8000, bits = 16;
    std::vector<std::int16_t> samples = {};
    std::string extraChunk = {};  // placed between the format and the data
};

std::string wav(const WavParts& w)
{
    std::string fmt;
    put16(fmt, w.tag);
    put16(fmt, w.channels);
    put32(fmt, std::uint32_t(w.rate));
    put32(fmt, std::uint32_t(w.rate * w.channels * w.bits / 8));
    put16(fmt, w.channels * w.bits / 8);
    put16(fmt, w.bits);
    std::string body = "WAVEfmt ";
    put32(body, std::uint32_t(fmt.size()));
    body += fmt + w.extraChunk + "data";
    put32(body, std::uint32_t(w.samples.size() * 2));
    for (auto v : w.samples) put16(body, v);
    std::string out = "RIFF";
    put32(out, std::uint32_t(body.size()));
    return out + body;
}

TEST(Wav, DecodesSixteenBitPcm)
{
    WavParts mono{.samples = {0, 1000, -1000, 32767, -32768}};
    auto a = rtqt::decodeWav(wav(mono), nullptr);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rate, 8000);
    EXPECT_EQ(a->channels, 1);
    EXPECT_EQ(a->samples, mono.samples);

    // An odd-sized chunk before the data is padded to an even size.
    WavParts stereo{.channels = 2, .rate = 44100, .samples = {1, 2, 3, 4}, .extraChunk = std::string("LIST\3\0\0\0abc\0", 12)};
    auto b = rtqt::decodeWav(wav(stereo), nullptr);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->channels, 2);
    EXPECT_EQ(b->frames(), 2u);
    EXPECT_EQ(b->samples, stereo.samples);
}

TEST(Wav, RefusesWhatItCannotPlayWithAReason)
{
    struct Case {
        std::string bytes;
        const char* reason;
    };
    std::string good = wav({.samples = {1, 2, 3}});
    const Case cases[] = {
        {"", "not a RIFF/WAVE"},
        {std::string("RIFF\0\0\0\0WAVX", 12), "not a RIFF/WAVE"},
        {wav({.bits = 8, .samples = {1}}), "8-bit"},
        {wav({.tag = 3, .samples = {1}}), "compressed"},
        {wav({.channels = 6, .samples = {1}}), "6 channels"},
        {good.substr(0, 20), "format chunk too short"},
        {good.substr(0, 36), "no sound data"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(rtqt::decodeWav(c.bytes, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
    }
}

TEST(Wav, ACutFileKeepsTheWholeFramesItHas)
{
    std::string bytes = wav({.channels = 2, .samples = {1, 2, 3, 4, 5, 6}});
    auto p = rtqt::decodeWav(bytes.substr(0, bytes.size() - 3), nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->samples, (std::vector<std::int16_t>{1, 2, 3, 4}));
}

TEST(Wav, ConvertsRateAndChannels)
{
    rtqt::Pcm mono{.rate = 100, .channels = 1, .samples = {0, 100, 200, 300}};
    rtqt::Pcm up = rtqt::convertPcm(mono, 200, 2);
    EXPECT_EQ(up.frames(), 8u);
    EXPECT_EQ(up.samples[0], 0);
    EXPECT_EQ(up.samples[2], 50);  // halfway between the first two, on the left
    EXPECT_EQ(up.samples[3], 50);  // and the same on the right
    rtqt::Pcm stereo{.rate = 100, .channels = 2, .samples = {100, 300, -100, -300}};
    rtqt::Pcm down = rtqt::convertPcm(stereo, 100, 1);
    EXPECT_EQ(down.samples, (std::vector<std::int16_t>{200, -200}));
}

TEST(Mixer, SumsVoicesClipsAndLoops)
{
    rtqt::Mixer m(1);
    auto a = std::make_shared<rtqt::Pcm>(rtqt::Pcm{.rate = 10, .channels = 1, .samples = {30000, 1, 2}});
    auto b = std::make_shared<rtqt::Pcm>(rtqt::Pcm{.rate = 10, .channels = 1, .samples = {10000, 10}});
    m.add(1, a, 2);  // played twice
    m.add(2, b, 1);
    std::int16_t out[8];
    m.mix(out, 4);
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 4), (std::vector<std::int16_t>{32767, 11, 2, 30000}));
    EXPECT_TRUE(m.playing(1));
    EXPECT_FALSE(m.playing(2));
    m.mix(out, 4);
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 4), (std::vector<std::int16_t>{1, 2, 0, 0}));
    EXPECT_TRUE(m.idle());
}

TEST(Mixer, StoppingOneVoiceLeavesTheOthers)
{
    rtqt::Mixer m(2);
    auto s = std::make_shared<rtqt::Pcm>(rtqt::Pcm{.rate = 10, .channels = 2, .samples = {5, 6, 7, 8}});
    m.add(1, s, 1);
    m.add(2, s, 1);
    m.add(3, std::make_shared<rtqt::Pcm>(rtqt::Pcm{.rate = 10, .channels = 1, .samples = {1}}), 1);  // wrong layout
    EXPECT_FALSE(m.playing(3));
    m.stop(1);
    m.stop(42);
    std::int16_t out[4];
    m.mix(out, 2);
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 4), (std::vector<std::int16_t>{5, 6, 7, 8}));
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
    clock.start();
    rtqt::QtSoundPlayer player;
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

}  // namespace
