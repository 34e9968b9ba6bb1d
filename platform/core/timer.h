#pragma once

#include <cstdint>
#include <memory>

#include "events.h"

namespace rt {

// A timer on the virtual clock: N ms repeated K times (0: without end), with
// TimerTick and TimerComplete events. It ticks at most once between two frame ticks.
class Timer : public EventTarget, public std::enable_shared_from_this<Timer> {
public:
    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);
    Timer(double delayMs, int repeatCount);

    void start();  // running: changes nothing; stopped: the next tick is a full period away
    void stop();
    void reset();  // stops and zeroes the count
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeat_; }
    void setRepeatCount(int n) { repeat_ = n; }
    double delay() const { return delayMs_; }
    void setDelay(double ms) { delayMs_ = ms; }
    int module() const { return module_; }
    // When it ticks next, on the virtual clock, while it runs.
    std::int64_t dueUs() const { return dueUs_; }
    // The stage's tick count when it last started.
    std::uint64_t startTick() const { return startTick_; }

    // Called by the stage at each frame tick; true when it ticked.
    bool service(std::int64_t nowUs);

protected:
    void attached(Ev type) override;

private:
    double delayMs_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    std::int64_t dueUs_ = 0;
    std::uint64_t startTick_ = 0;
    int module_ = 0;
};

}  // namespace rt
