#pragma once

#include <algorithm>
#include <cstdint>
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
    // One tick: the clock moves to its time, then timers that are due, playing clips and
    // tick handlers run; their events carry `pointer` as it is when each is sent.
    void tick(const Point& pointer);
    // Ticks that would have changed nothing, counted without running.
    void skipTicks(std::uint64_t n);
    // Moves the clock on to `us` between two ticks, never back.
    void reach(std::int64_t us) { nowUs_ = std::max(nowUs_, us); }
    // No tick handler attached, no running timer, no playing clip.
    bool restful() const;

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
    void runTickHandlers(const Point& pointer);

    DisplayObject& stage_;
    std::int64_t nowUs_ = 0;
    std::uint64_t ticks_ = 0;
    std::vector<Ticker> tickers_;
    std::vector<std::weak_ptr<Timer>> timers_;
};

}  // namespace rt
