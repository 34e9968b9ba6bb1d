#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/services.h"

namespace rtqt {

class AudioOutput;

// Plays the artwork's WAV files through the default audio output, converted to its rate
// and mixed into one stream. Without an output device, or when it fails, sounds are silently skipped.
// The output is opened at the first sound, not at start; when that failed or the stream broke
// (a sound server that restarted, or started late), the next sound opens it again, at most
// once a second.
class QtSoundPlayer : public rt::SoundPlayer {
public:
    using OpenOutput = std::function<std::unique_ptr<AudioOutput>()>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    QtSoundPlayer();  // the system's output, on the system's clock
    QtSoundPlayer(OpenOutput open, Clock clock);
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    int play(const std::string& file, int loops) override;
    void stop(int id) override;
    bool isPlaying(int id) const override;

private:
    struct Output;
    std::unique_ptr<Output> out_;
    int next_ = 1;
};

}  // namespace rtqt
