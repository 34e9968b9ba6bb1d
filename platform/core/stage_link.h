#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "geometry.h"

namespace rt {

class ComboBox;
class DisplayObject;
class EventTarget;
class Timer;
struct Services;

// The stage as the objects under it reach it: what they report to it and register with it.
// The stage implements it; the objects need not know the stage, which is built on them.
class StageLink {
public:
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 600;

    // The current stage; none outside one.
    static StageLink* current();
    // Shorthands for the current stage, doing nothing without one.
    static void touch();  // something visible changed, anywhere: the next paint is whole
    // Called before `o` changes what it shows: where it was and where it ends up get repainted.
    static void changing(DisplayObject& o);
    // Called before `o` changes which points take the pointer without changing what it shows.
    static void hitsChanging(DisplayObject& o);
    // Called when a lab's state moves on without the picture changing (a playhead stepped
    // onto a frame that looks the same): the refresh handlers keep running.
    static void stirred();

    virtual Services& services() = 0;

    virtual void recordTouch() = 0;
    virtual void recordChange(DisplayObject& o) = 0;
    virtual void recordHitsChange(DisplayObject& o) = 0;
    virtual void recordStir() = 0;

    virtual std::int64_t nowUs() const = 0;
    virtual std::uint64_t tickCount() const = 0;
    virtual void registerTicker(DisplayObject* o) = 0;
    virtual void registerTimer(const std::shared_ptr<Timer>& t) = 0;
    virtual void timerStopped(const Timer& t) = 0;

    virtual void beginDrag(DisplayObject* o, bool lockCentre, std::optional<Rect> bounds) = 0;
    virtual void endDrag(DisplayObject* o) = 0;
    virtual DisplayObject* dragged() const = 0;
    // Drop-down lists open one at a time.
    virtual void setOpenList(ComboBox* c) = 0;
    virtual ComboBox* openList() const = 0;

    // A target that holds handlers of a module, until it goes or holds none.
    virtual void trackAttachment(EventTarget* t, std::weak_ptr<const void> life) = 0;
    // A sound stops with the module that started it, and with its clip when one is named.
    virtual int playSound(const std::string& file, int loops, DisplayObject* owner = nullptr) = 0;

protected:
    StageLink() = default;
    ~StageLink() = default;
    StageLink(const StageLink&) = delete;
    StageLink& operator=(const StageLink&) = delete;
    static void setCurrent(StageLink* s);
};

}  // namespace rt
