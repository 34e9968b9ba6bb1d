/*
 * Plays 16-bit samples on the system's default output by pushing them into a QAudioSink. open()
 * settles the format, starts the sink and keeps the device that start() returns, which write()
 * then feeds. The rate and channel count depend on the device, so they are read after open() and
 * the samples must already match them.
 */
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <iostream>
#include <optional>

#include "platform/qt/audio_output.h"

namespace {

constexpr int kBufferMs = 100;

// Tries the device's own rate, then 48000 and 44100, each in stereo before mono. A device that
// prefers 96000 but takes Int16 only at 48000 mono is matched on the fourth try.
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

class QtAudioOutput : public rtqt::AudioOutput {
public:
    ~QtAudioOutput() override { close(); }

    bool open() override
    {
        QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return false;
        auto f = pickFormat(device);
        if (!f) {
            std::cerr << "audio output '" << device.description().toStdString()
                      << "' takes no 16-bit format; sounds are off\n";
            return false;
        }
        format_ = *f;
        sink_ = std::make_unique<QAudioSink>(device, format_);
        // Set before start(), which is when the sink takes the size into account. The duration is
        // in microseconds: 100 ms of 48000 Hz stereo is 4800 frames of 4 bytes, 19200 bytes.
        sink_->setBufferSize(format_.bytesForDuration(kBufferMs * 1000));
        io_ = sink_->start();
        // Dropping the sink here makes failed() true and write() a no-op.
        if (!io_) close();
        return io_ != nullptr;
    }

    int sampleRate() const override { return format_.sampleRate(); }
    int channels() const override { return format_.channelCount(); }
    bool failed() const override
    {
        return !sink_ || sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError;
    }
    std::int64_t bytesFree() const override { return sink_ ? sink_->bytesFree() : 0; }
    void write(const std::int16_t* samples, std::int64_t bytes) override
    {
        if (io_) io_->write(reinterpret_cast<const char*>(samples), bytes);
    }
    void close() override
    {
        // The sink owns this device, so the pointer is cleared before the sink goes.
        io_ = nullptr;
        if (sink_) sink_->stop();
        sink_.reset();
    }

private:
    QAudioFormat format_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT rtqt::AudioOutput* paillasse_make_audio_output() { return new QtAudioOutput; }
