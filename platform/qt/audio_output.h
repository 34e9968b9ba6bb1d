#pragma once

#include <cstdint>
#include <memory>

namespace rtqt {

// The system's audio output, in a module of its own that the sound player loads at the first
// sound: the audio libraries are not needed to show the first picture.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens the default output in a 16-bit format; false when there is none or it fails.
    virtual bool open() = 0;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    virtual bool failed() const = 0;
    virtual std::int64_t bytesFree() const = 0;
    virtual void write(const std::int16_t* samples, std::int64_t bytes) = 0;
    virtual void close() = 0;
};

// The entry point of the module, by this name.
using MakeAudioOutput = AudioOutput* (*)();
inline constexpr const char* kMakeAudioOutput = "paillasse_make_audio_output";

// The output from the module, or null when the module or the device is missing. The module
// is loaded afresh for each output and unloaded with it.
std::unique_ptr<AudioOutput> loadAudioOutput();

}  // namespace rtqt
