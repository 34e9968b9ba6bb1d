#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display_object.h"

namespace rt {

class Timer;

// The stage's virtual clock and what runs on it: due timers, playing clips, tick handlers.
class Clock {
public:
    static constexpr int kTickRate = 30;
    static std::int64_t tickTimeUs(std::uint64_t n) { return std::int64_t(n * 1000000ull / kTickRate); }

    explicit Clock(DisplayObject& stage) : stage_(stage) {}

    std::int64_t nowUs() const { return nowUs_; }
    std::uint64_t tickCount() const { return ticks_; }
    // Refresh handlers run this many ticks past the last input or change, so that a chain of
    // them (one writes what the next one shows) plays out before the clock may sleep.
    static constexpr int kRefreshTicks = 3;

    // One tick: the clock moves to its time, then timers that are due, playing clips and
    // tick handlers run, and refresh handlers while the last stir is recent; their events
    // carry `pointer` as it is when each is sent. `changed` says whether the tick changed
    // the picture.
    void tick(const Point& pointer, const std::function<bool()>& changed);
    // Ticks that would have changed nothing, counted without running.
    void skipTicks(std::uint64_t n);
    // Moves the clock on to `us` between two ticks, never back.
    void reach(std::int64_t us) { nowUs_ = std::max(nowUs_, us); }
    // No tick handler attached, no running timer, no playing clip, and the refresh handlers
    // have seen the last stir.
    bool restful() const { return !ticking() && quietTicks_ >= kRefreshTicks; }
    // Input or a state change the refresh handlers must see.
    void stir() { quietTicks_ = 0; }

    void registerTicker(DisplayObject* o);
    void registerTimer(const std::shared_ptr<Timer>& t);
    bool timerRunning() const;
    void stopTimers(int module);

private:
    struct Ticker {
        std::weak_ptr<DisplayObject> obj;
        bool isStage = false;
    };

    void serviceTimers();
    void advancePlayheads(DisplayObject* o);
    void runTickHandlers(const Point& pointer, bool refresh);
    bool ticking() const;  // a tick handler, a timer or a playing clip: every tick counts

    DisplayObject& stage_;
    std::int64_t nowUs_ = 0;
    std::uint64_t ticks_ = 0;
    int quietTicks_ = 0;  // ticks in a row that followed no stir and changed nothing
    std::vector<Ticker> tickers_;
    std::vector<std::weak_ptr<Timer>> timers_;
};

}  // namespace rt
