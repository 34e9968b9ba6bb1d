#pragma once

#include <memory>
#include <string>

#include "platform/core/services.h"

namespace rtqt {

// Plays the artwork's WAV files through the default audio output, converted to its rate
// and mixed into one stream. Without an output device, or when it fails, sounds are silently skipped.
// The device is looked up at the first sound, not at start.
class QtSoundPlayer : public rt::SoundPlayer {
public:
    QtSoundPlayer();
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
