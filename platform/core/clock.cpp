#include "clock.h"

#include <algorithm>

#include "clip.h"
#include "module_scope.h"
#include "timer.h"

namespace rt {

// A timer that only waits lets the refresh handlers rest; it keeps them running, as a tick
// handler would, on the ticks where it acts (its first one, one where it ticks, one where
// it stops). A tick while a timer runs leaves the hover test to a later one, as before.
void Clock::tick(const Point& pointer, const std::function<bool(bool settle)>& changed)
{
    ++ticks_;
    reach(tickTimeUs(ticks_));
    inTick_ = true;
    const bool timerRan = timerRunning();
    timersActed_ = timerJustStarted();
    const bool busy = animating();
    bool refresh = quietTicks_ < kRefreshTicks;
    refresh = serviceTimers() || refresh;
    advancePlayheads(&stage_);
    runTickHandlers(pointer, refresh);
    const bool changedPicture = changed(!busy && !timerRan);
    if (busy || timersActed_ || changedPicture) quietTicks_ = 0;
    else if (quietTicks_ < kRefreshTicks) ++quietTicks_;
    inTick_ = false;
}

void Clock::skipTicks(std::uint64_t n)
{
    ticks_ += n;
    skipped_ += n;
    reach(tickTimeUs(ticks_));
}

bool Clock::ticking() const { return animating() || timerRunning(); }

bool Clock::animating() const
{
    if (stage_.playingClips_ > 0) return true;
    for (const auto& t : tickers_) {
        const DisplayObject* o = t.isStage ? &stage_ : t.obj.lock().get();
        if (o && o->hasAny(Ev::Tick)) return true;
    }
    return false;
}

// Started at the last tick or since: running at this tick's start for the first time.
bool Clock::timerJustStarted() const
{
    for (const auto& w : timers_)
        if (auto t = w.lock(); t && t->running() && t->startTick() + 1 >= ticks_) return true;
    return false;
}

std::uint64_t Clock::nextUsefulTick() const
{
    if (animating() || quietTicks_ < kRefreshTicks) return ticks_ + 1;
    std::uint64_t next = kNever;
    for (const auto& w : timers_) {
        auto t = w.lock();
        if (!t || !t->running()) continue;
        if (t->startTick() >= ticks_) return ticks_ + 1;
        next = std::min(next, tickReaching(t->dueUs()));
    }
    return next;
}

// The first tick to come whose time reaches `us` (a tick's time is at least the clock's).
std::uint64_t Clock::tickReaching(std::int64_t us) const
{
    if (us <= nowUs_) return ticks_ + 1;
    std::uint64_t n = std::uint64_t(us) * kTickRate / 1000000;
    while (tickTimeUs(n) < us) ++n;
    return std::max(n, ticks_ + 1);
}

bool Clock::serviceTimers()
{
    bool refresh = false;
    auto snapshot = timers_;
    for (auto& w : snapshot)
        if (auto t = w.lock(); t && t->running()) {
            ModuleScope scope(t->module());
            const bool ranBefore = t->startTick() + 1 < ticks_;
            if (!t->service(nowUs_)) continue;
            timersActed_ = true;
            refresh = refresh || ranBefore;
        }
    std::erase_if(timers_, [](const std::weak_ptr<Timer>& w) {
        auto t = w.lock();
        return !t || !t->running();
    });
    return refresh;
}

void Clock::advancePlayheads(DisplayObject* o)
{
    if (o->playingClips_ == 0) return;  // nothing below can move, nor run a script that would
    if (auto* c = dynamic_cast<Clip*>(o); c && c->isPlaying()) c->advance();
    auto kids = o->children();
    for (auto& k : kids)
        if (k->parent() == o) advancePlayheads(k.get());
}

void Clock::registerTicker(DisplayObject* o)
{
    bool self = o == &stage_;
    for (auto& t : tickers_)
        if ((self && t.isStage) || (!self && t.obj.lock().get() == o)) return;
    tickers_.push_back({self ? std::weak_ptr<DisplayObject>{} : o->weak_from_this(), self});
}

void Clock::runTickHandlers(const Point& pointer, bool refresh)
{
    struct Due {
        std::uint64_t seq;
        std::shared_ptr<DisplayObject> keep;
        DisplayObject* obj;
        Attachment a;
    };
    const std::uint64_t before = EventTarget::lastSeq();
    std::vector<Due> due;
    std::erase_if(tickers_, [this](const Ticker& t) {
        DisplayObject* o = t.isStage ? &stage_ : t.obj.lock().get();
        return !o || !(o->hasAny(Ev::Tick) || o->hasAny(Ev::Refresh));
    });
    for (auto& t : tickers_) {
        auto keep = t.obj.lock();
        DisplayObject* o = t.isStage ? &stage_ : keep.get();
        for (const auto& a : o->attachments())
            if ((a.type == Ev::Tick || (refresh && a.type == Ev::Refresh)) && a.seq <= before)
                due.push_back({a.seq, keep, o, a});
    }
    std::sort(due.begin(), due.end(), [](const Due& x, const Due& y) { return x.seq < y.seq; });
    for (auto& d : due) {
        if (!d.obj->has(d.a.type, d.a.key)) continue;
        Event e{d.a.type, d.obj, d.obj, pointer};
        d.a.run(e);
    }
}

bool Clock::timerRunning() const
{
    for (const auto& w : timers_)
        if (auto t = w.lock(); t && t->running()) return true;
    return false;
}

void Clock::timerStopped(const Timer& t)
{
    if (inTick_ && t.startTick() < ticks_) timersActed_ = true;
}

void Clock::registerTimer(const std::shared_ptr<Timer>& t)
{
    for (auto& w : timers_)
        if (w.lock() == t) return;
    timers_.push_back(t);
}

void Clock::stopTimers(int module)
{
    for (auto& w : timers_)
        if (auto t = w.lock(); t && t->module() == module) t->stop();
}

}  // namespace rt
