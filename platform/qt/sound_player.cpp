/*
 * Plays sounds by mixing their converted samples into one 16-bit stream and pushing that to an
 * audio sink. A play request opens the sink if needed, converts the file to the sink's rate and
 * channels, adds it to the mixer and starts a timer that keeps feeding. Mixer and sink come and go
 * together, and the timer stops once the mixer is idle or the sink has failed.
 */
#include "sound_player.h"

#include <QTimer>
#include <iostream>
#include <map>
#include <optional>

#include "audio_output.h"
#include "mixer.h"
#include "platform/core/wav.h"

namespace rtqt {

namespace {
constexpr int kFeedMs = 10;
constexpr std::chrono::seconds kRetryAfter{1};
}  // namespace

struct QtSoundPlayer::Output {
    Output(OpenOutput o, Clock c) : openOutput(std::move(o)), clock(std::move(c))
    {
        feeder.setInterval(kFeedMs);
        QObject::connect(&feeder, &QTimer::timeout, [this] { feed(); });
    }

    OpenOutput openOutput;
    Clock clock;
    std::optional<std::chrono::steady_clock::time_point> lastTry;
    std::unique_ptr<AudioOutput> sink;
    QTimer feeder;
    std::unique_ptr<Mixer> mixer;
    std::map<std::string, std::shared_ptr<const rt::Pcm>> sounds;  // null: the file is unusable
    std::vector<std::int16_t> buffer;

    bool ready()
    {
        if (sink && sink->failed()) close();
        // lastTry is stamped by open() whether or not it succeeds. After a try at 5.0 s, a call at
        // 5.9 s opens nothing and one at 6.0 s tries again.
        if (!sink && (!lastTry || clock() - *lastTry >= kRetryAfter)) open();
        return sink != nullptr;
    }

    void open()
    {
        lastTry = clock();
        sink = openOutput();
        if (!sink) return;
        mixer = std::make_unique<Mixer>(sink->channels());
        sounds.clear();  // converted for the last output, whose rate may differ
    }

    void close()
    {
        feeder.stop();
        if (sink) sink->close();
        sink.reset();
        mixer.reset();
    }

    void feed()
    {
        if (!sink || sink->failed()) {
            close();
            return;
        }
        if (mixer->idle()) {
            feeder.stop();
            return;
        }
        const int frameBytes = int(sizeof(std::int16_t)) * sink->channels();
        // Whole frames only: with two channels a frame is 4 bytes, so 4098 free bytes give 1024
        // frames and 2 bytes stay unused.
        const std::int64_t frames = sink->bytesFree() / frameBytes;
        if (frames <= 0) return;
        buffer.resize(std::size_t(frames) * std::size_t(sink->channels()));
        mixer->mix(buffer.data(), std::size_t(frames));
        sink->write(buffer.data(), frames * frameBytes);
    }

    std::shared_ptr<const rt::Pcm> load(const std::string& file)
    {
        if (auto it = sounds.find(file); it != sounds.end()) return it->second;
        std::shared_ptr<const rt::Pcm> pcm;
        std::string error;
        if (auto decoded = rt::decodeWavFile(file, &error))
            pcm = std::make_shared<const rt::Pcm>(rt::convertPcm(*decoded, sink->sampleRate(), sink->channels()));
        if (!pcm) std::cerr << "sound file '" << file << "': " << error << "; it is not played\n";
        // A failed file is stored as null too, so it is neither decoded nor reported again until
        // open() clears the map.
        sounds.emplace(file, pcm);
        return pcm;
    }
};

QtSoundPlayer::QtSoundPlayer() : QtSoundPlayer(loadAudioOutput, std::chrono::steady_clock::now) {}

QtSoundPlayer::QtSoundPlayer(OpenOutput open, Clock clock)
    : out_(std::make_unique<Output>(std::move(open), std::move(clock)))
{
}

QtSoundPlayer::~QtSoundPlayer() { out_->close(); }

int QtSoundPlayer::play(const std::string& file, int loops)
{
    // The id is used up even when nothing will sound; isPlaying() then answers false for it.
    int id = next_++;
    if (!out_->ready()) return id;
    if (auto pcm = out_->load(file)) {
        out_->mixer->add(id, std::move(pcm), loops);
        out_->feed();
        // Starting a running QTimer would begin its interval anew, so an active feeder is left
        // alone.
        if (!out_->feeder.isActive()) out_->feeder.start();
    }
    return id;
}

void QtSoundPlayer::stop(int id)
{
    if (out_->mixer) out_->mixer->stop(id);
}

bool QtSoundPlayer::isPlaying(int id) const { return out_->mixer && out_->mixer->playing(id); }

}  // namespace rtqt
