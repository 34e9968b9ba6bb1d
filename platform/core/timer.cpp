/*
 * Runs a repeating timer on the stage's clock. start sets the first due time and registers with
 * the stage, which then calls service at frame ticks; service counts, reschedules and dispatches.
 * Without a current stage, start does nothing.
 */
#include "timer.h"

#include <cmath>

#include "module_scope.h"
#include "stage_link.h"

namespace rt {

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount)
{
    return std::make_shared<Timer>(delayMs, repeatCount);
}

Timer::Timer(double delayMs, int repeatCount)
    : delayMs_(delayMs), repeat_(repeatCount), module_(ModuleScope::active())
{
}

void Timer::start()
{
    if (running_) return;
    auto* s = StageLink::current();
    if (!s) return;
    running_ = true;
    dueUs_ = s->nowUs() + std::int64_t(std::llround(std::max(delayMs_, 1.0) * 1000));
    startTick_ = s->tickCount();
    s->registerTimer(shared_from_this());
}

void Timer::stop()
{
    if (!running_) return;
    running_ = false;
    if (auto* s = StageLink::current()) s->timerStopped(*this);
}

void Timer::reset()
{
    stop();
    count_ = 0;
}

bool Timer::service(std::int64_t nowUs)
{
    if (!running_ || nowUs < dueUs_) return false;
    // A handler may drop the last outside reference, so this one keeps the timer alive until
    // service returns.
    auto keep = shared_from_this();
    ++count_;
    // At most one tick per frame: a late timer does not catch up in a burst.
    dueUs_ += std::int64_t(std::llround(std::max(delayMs_, 1.0) * 1000));
    if (dueUs_ <= nowUs) dueUs_ = nowUs + 1;
    Event tick{Ev::TimerTick};
    dispatch(tick);
    // running_ is tested again because the tick's handler may have stopped the timer. It is
    // cleared before TimerComplete so that a handler can call start again.
    if (repeat_ > 0 && count_ >= repeat_ && running_) {
        running_ = false;
        Event done{Ev::TimerComplete};
        dispatch(done);
    }
    return true;
}

void Timer::attached(Ev)
{
    if (auto* s = StageLink::current(); s && ModuleScope::active() != 0)
        s->trackAttachment(this, weak_from_this());
}

}  // namespace rt
