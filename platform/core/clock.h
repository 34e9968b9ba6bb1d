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
    static constexpr std::uint64_t kNever = UINT64_MAX;
    static std::int64_t tickTimeUs(std::uint64_t n) { return std::int64_t(n * 1000000ull / kTickRate); }

    explicit Clock(DisplayObject& stage) : stage_(stage) {}

    std::int64_t nowUs() const { return nowUs_; }
    std::uint64_t tickCount() const { return ticks_; }
    // The ticks that ran, those skipped left out.
    std::uint64_t ticksRun() const { return ticks_ - skipped_; }
    // Refresh handlers run this many ticks past the last input or change, so that a chain of
    // them (one writes what the next one shows) plays out before the clock may sleep.
    static constexpr int kRefreshTicks = 3;

    // One tick: the clock moves to its time, then timers that are due, playing clips and
    // tick handlers run, and refresh handlers while the last stir is recent; their events
    // carry `pointer` as it is when each is sent. `changed` settles the stage when told
    // to and says whether the tick changed the picture.
    void tick(const Point& pointer, const std::function<bool(bool settle)>& changed);
    // Ticks that would have changed nothing, counted without running.
    void skipTicks(std::uint64_t n);
    // Moves the clock on to `us` between two ticks, never back.
    void reach(std::int64_t us) { nowUs_ = std::max(nowUs_, us); }
    // No tick handler attached, no running timer, no playing clip, and the refresh handlers
    // have seen the last stir.
    bool restful() const { return !ticking() && quietTicks_ >= kRefreshTicks; }
    // The next tick that can change anything unless input comes first: the next one while a
    // tick handler, a playing clip, a timer just started or a stir keeps the clock awake; the
    // one at which the earliest timer falls due while timers only wait; kNever at rest. The
    // ticks before it would change nothing and may be skipped.
    std::uint64_t nextUsefulTick() const;
    // Input or a state change the refresh handlers must see.
    void stir() { quietTicks_ = 0; }

    void registerTicker(DisplayObject* o);
    void registerTimer(const std::shared_ptr<Timer>& t);
    void timerStopped(const Timer& t);
    bool timerRunning() const;
    void stopTimers(int module);

private:
    struct Ticker {
        std::weak_ptr<DisplayObject> obj;
        bool isStage = false;
    };

    // True when a timer that already ran at the tick before this one ticked.
    bool serviceTimers();
    void advancePlayheads(DisplayObject* o);
    void runTickHandlers(const Point& pointer, bool refresh);
    bool ticking() const;    // a tick handler, a timer or a playing clip
    bool animating() const;  // a tick handler or a playing clip: every tick counts
    bool timerJustStarted() const;
    std::uint64_t tickReaching(std::int64_t us) const;

    DisplayObject& stage_;
    std::int64_t nowUs_ = 0;
    std::uint64_t ticks_ = 0;
    std::uint64_t skipped_ = 0;
    int quietTicks_ = 0;  // ticks in a row that followed no stir and changed nothing
    bool inTick_ = false;
    bool timersActed_ = false;  // this tick, a timer ticked or one that ran before it stopped
    std::vector<Ticker> tickers_;
    std::vector<std::weak_ptr<Timer>> timers_;
};

}  // namespace rt
