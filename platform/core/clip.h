#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display_object.h"

namespace rt {

struct Symbol;
class SymbolSource;

// A clip with numbered frames (from 1), frame labels and a timeline of children.
// Showing a frame runs its script at once; showing the frame already shown runs nothing.
class Clip : public DisplayObject {
public:
    Clip() = default;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    std::string currentLabel() const;  // the label of the current frame, or ""
    int frameOfLabel(std::string_view label) const;  // 0 when unknown

    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();
    bool isPlaying() const { return playing_; }

    // Scripts that the linked class adds: run on entering the frame, after the
    // children created with it have run their own first frame.
    void frameScript(int frame, std::function<void()> fn);
    void frameScript(const std::string& label, std::function<void()> fn);

    const Symbol* symbol() const { return symbol_; }
    const std::shared_ptr<const SymbolSource>& library() const { return library_; }

    // Called by the library once the object is made: binds the symbol and shows frame 1.
    void bind(const Symbol* symbol, std::shared_ptr<const SymbolSource> lib);
    void start();

    // The stage advances playing clips once per tick.
    void advance();

private:
    void setPlaying(bool v);
    void enterFrame(int frame);
    void buildTimeline(int frame);
    void runScripts(int frame);
    void applyTween(DisplayObject& o, const struct Placement& p, int frame) const;

    const Symbol* symbol_ = nullptr;
    std::shared_ptr<const SymbolSource> library_;
    int frame_ = 0;
    bool playing_ = false;
    std::map<int, std::vector<std::function<void()>>> scripts_;
    std::map<std::string, std::vector<std::function<void()>>> labelScripts_;
    std::uint64_t startedTick_ = 0;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace rt
