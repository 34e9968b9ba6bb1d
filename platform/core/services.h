#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "color.h"

namespace rt {

struct TextStyle {
    std::string font = "DejaVu Sans";
    double size = 12;
    Rgb colour{};
    bool bold = false;
    bool italic = false;
    enum class Align { Left, Centre, Right } align = Align::Left;
    double leading = 0;  // extra pixels between lines
    bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
    double width = 0;   // widest line
    double height = 0;  // all lines
    int lines = 0;
    double lineHeight = 0;
};

// Measures text as the front end will paint it.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // wrapWidth <= 0: no wrapping, only explicit line breaks.
    virtual TextMetrics measure(const TextStyle& style, std::string_view text, double wrapWidth) = 0;
};

// Plays sound files of the artwork. Ids are never reused; stopping an old id does nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual int play(const std::string& file, int loops) = 0;
    virtual void stop(int id) = 0;
    virtual bool isPlaying(int id) const = 0;
};

// What the program asks of the system around it.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void quit() = 0;
    virtual void setPointerHidden(bool hidden) = 0;
};

// Deterministic stand-ins for headless runs: fixed glyph widths, silent sounds, recorded requests.
class FixedTextMeasurer : public TextMeasurer {
public:
    TextMetrics measure(const TextStyle& style, std::string_view text, double wrapWidth) override;
};

// Sounds that never end by themselves: the oldest stops once kMaxPlaying are playing, as a
// mixer of so many voices would.
class SilentSoundPlayer : public SoundPlayer {
public:
    static constexpr std::size_t kMaxPlaying = 1024;
    int play(const std::string& file, int loops) override;
    void stop(int id) override;
    bool isPlaying(int id) const override;
    std::vector<std::string> played;

private:
    int next_ = 1;
    std::set<int> playing_;
};

class RecordingSystem : public SystemServices {
public:
    void openUrl(const std::string& url) override { opened.push_back(url); }
    void setFullScreen(bool on) override { fullScreen = on; fullScreenAsked = true; }
    void quit() override { quitAsked = true; }
    void setPointerHidden(bool h) override { pointerHidden = h; }
    std::vector<std::string> opened;
    bool fullScreen = false;
    bool fullScreenAsked = false;
    bool quitAsked = false;
    bool pointerHidden = false;
};

struct Services {
    TextMeasurer* text = nullptr;
    SoundPlayer* sound = nullptr;
    SystemServices* system = nullptr;
};

}  // namespace rt
