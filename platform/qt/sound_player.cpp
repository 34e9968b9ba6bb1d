#include "sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <iostream>
#include <map>

#include "mixer.h"
#include "platform/core/wav.h"

namespace rtqt {

namespace {
constexpr int kFeedMs = 10;
constexpr int kBufferMs = 100;

std::optional<QAudioFormat> pickFormat(const QAudioDevice& device)
{
    QAudioFormat preferred = device.preferredFormat();
    int rates[] = {preferred.sampleRate(), 48000, 44100};
    for (int rate : rates) {
        for (int channels : {2, 1}) {
            QAudioFormat f;
            f.setSampleRate(rate);
            f.setChannelCount(channels);
            f.setSampleFormat(QAudioFormat::Int16);
            if (rate > 0 && device.isFormatSupported(f)) return f;
        }
    }
    return std::nullopt;
}
}  // namespace

struct QtSoundPlayer::Output {
    bool tried = false;
    QAudioFormat format;
    std::unique_ptr<QAudioSink> sink;
    QIODevice* io = nullptr;
    QTimer feeder;
    std::unique_ptr<Mixer> mixer;
    std::map<std::string, std::shared_ptr<const rt::Pcm>> sounds;  // null: the file is unusable
    std::vector<std::int16_t> buffer;

    bool ready()
    {
        if (!tried) open();
        if (sink && (sink->error() == QAudio::OpenError || sink->error() == QAudio::FatalError)) close();
        return io != nullptr;
    }

    void open()
    {
        tried = true;
        QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        auto f = pickFormat(device);
        if (!f) {
            std::cerr << "audio output '" << device.description().toStdString()
                      << "' takes no 16-bit format; sounds are off\n";
            return;
        }
        format = *f;
        sink = std::make_unique<QAudioSink>(device, format);
        sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
        io = sink->start();
        if (!io) {
            close();
            return;
        }
        mixer = std::make_unique<Mixer>(format.channelCount());
        feeder.setInterval(kFeedMs);
        QObject::connect(&feeder, &QTimer::timeout, [this] { feed(); });
    }

    void close()
    {
        feeder.stop();
        io = nullptr;
        if (sink) sink->stop();
        sink.reset();
        mixer.reset();
    }

    void feed()
    {
        if (!ready()) return;
        if (mixer->idle()) {
            feeder.stop();
            return;
        }
        const int frameBytes = format.bytesPerFrame();
        const qsizetype frames = sink->bytesFree() / frameBytes;
        if (frames <= 0) return;
        buffer.resize(std::size_t(frames) * std::size_t(format.channelCount()));
        mixer->mix(buffer.data(), std::size_t(frames));
        io->write(reinterpret_cast<const char*>(buffer.data()), frames * frameBytes);
    }

    std::shared_ptr<const rt::Pcm> load(const std::string& file)
    {
        if (auto it = sounds.find(file); it != sounds.end()) return it->second;
        std::shared_ptr<const rt::Pcm> pcm;
        std::string error;
        if (auto decoded = rt::decodeWavFile(file, &error))
            pcm = std::make_shared<const rt::Pcm>(rt::convertPcm(*decoded, format.sampleRate(), format.channelCount()));
        if (!pcm) std::cerr << "sound file '" << file << "': " << error << "; it is not played\n";
        sounds.emplace(file, pcm);
        return pcm;
    }
};

QtSoundPlayer::QtSoundPlayer() : out_(std::make_unique<Output>()) {}

QtSoundPlayer::~QtSoundPlayer() { out_->close(); }

int QtSoundPlayer::play(const std::string& file, int loops)
{
    int id = next_++;
    if (!out_->ready()) return id;
    if (auto pcm = out_->load(file)) {
        out_->mixer->add(id, std::move(pcm), loops);
        out_->feed();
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
