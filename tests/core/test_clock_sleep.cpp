#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/core/text_field.h"
#include "platform/core/timer.h"
#include "sleeping_clock.h"

namespace {

using Timers = std::vector<std::shared_ptr<rt::Timer>>;
// Starts a case's timers on the stage, counting their ticks in `n`.
using Scene = std::function<Timers(Harness&, std::shared_ptr<int> n)>;

std::shared_ptr<rt::Timer> counted(double ms, int repeat, std::shared_ptr<int> count)
{
    auto t = rt::Timer::create(ms, repeat);
    t->on(rt::Ev::TimerTick, rt::HandlerKey{count.get(), "count"}, [count](rt::Event&) { ++*count; });
    return t;
}

struct Case {
    const char* what;
    Scene scene;
    std::uint64_t ticks;
    std::uint64_t mostRun;  // ticks the sleeping clock may run
};

struct Drive {
    std::vector<std::string> seen;
    std::uint64_t ticks, ran;
    std::int64_t us;
};

// One stage at a time: timers start on the current one. A read-out on the stage shows the
// count through a refresh handler, as the labs' do.
Drive drive(const Case& c, bool sleeping)
{
    Harness h;
    auto n = std::make_shared<int>(0);
    const Timers keep = c.scene(h, n);
    auto f = std::make_shared<rt::TextField>();
    h.stage.addChild(f);
    h.stage.on(rt::Ev::Refresh, rt::HandlerKey{f.get(), "show"}, [f, n](rt::Event&) { f->setText(std::to_string(*n)); });
    const std::uint64_t before = h.stage.ticksRun();
    auto seen = readings(h.stage, c.ticks, sleeping, [&] { return f->text() + " r" + std::to_string(h.stage.revision()); });
    return Drive{seen, h.stage.tickCount(), h.stage.ticksRun() - before, h.stage.nowUs()};
}

// Sleeping until a timer's tick and counting the ticks slept through gives what ticking at
// 30 a second gave: the same read-outs and changes at the same ticks, far fewer ticks run.
TEST(SleepingClock, TimersTickAtTheSameTicksAsWhenTheClockTicks)
{
    const Case cases[] = {
        {"1 s, three times", [](Harness&, std::shared_ptr<int> n) {
             auto t = counted(1000, 3, n);
             t->start();
             return Timers{t};
         }, 150, 20},
        {"700 ms and 1 s, without end", [](Harness&, std::shared_ptr<int> n) {
             Timers t{counted(700, 0, n), counted(1000, 0, n)};
             for (auto& x : t) x->start();
             return t;
         }, 150, 60},
        {"started off a tick's time", [](Harness& h, std::shared_ptr<int> n) {
             h.stage.advanceMs(10);
             auto t = counted(250, 4, n);
             t->start();
             return Timers{t};
         }, 60, 25},
        {"one timer's end starts another", [](Harness&, std::shared_ptr<int> n) {
             auto first = counted(500, 1, n), second = counted(300, 2, n);
             first->on(rt::Ev::TimerComplete, rt::HandlerKey{n.get(), "next"}, [second](rt::Event&) { second->start(); });
             first->start();
             return Timers{first, second};
         }, 60, 20},
        {"stopped by a refresh handler at its second tick", [](Harness& h, std::shared_ptr<int> n) {
             auto t = counted(400, 0, n);
             h.stage.on(rt::Ev::Refresh, rt::HandlerKey{t.get(), "stop"}, [t, n](rt::Event&) {
                 if (*n == 2) t->stop();
             });
             t->start();
             return Timers{t};
         }, 90, 15},
        // Its count never comes: restarted at every update, it keeps the clock awake instead.
        {"restarted by a refresh handler once stopped", [](Harness& h, std::shared_ptr<int> n) {
             auto t = counted(300, 0, n);
             h.stage.on(rt::Ev::Refresh, rt::HandlerKey{t.get(), "again"}, [t, n](rt::Event&) {
                 if (*n >= 1) t->stop();
                 t->start();
             });
             t->start();
             return Timers{t};
         }, 60, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Drive ticking = drive(c, false), sleeping = drive(c, true);
        EXPECT_EQ(sleeping.seen, ticking.seen);
        EXPECT_EQ(sleeping.ticks, ticking.ticks);
        EXPECT_EQ(sleeping.us, ticking.us);
        EXPECT_LE(sleeping.ran, c.mostRun);
    }
}

TEST(SleepingClock, TheNextUsefulTickIsTheOneAtWhichTheEarliestTimerFallsDue)
{
    Harness h;
    for (int i = 0; i < rt::Stage::kRefreshTicks; ++i) h.stage.tick();
    EXPECT_EQ(h.stage.nextUsefulTick(), rt::Clock::kNever);
    auto n = std::make_shared<int>(0);
    auto slow = counted(1000, 1, n), fast = counted(450, 1, n);
    slow->start();
    EXPECT_EQ(h.stage.nextUsefulTick(), 4u) << "the first tick of a timer just started runs";
    for (int i = 0; i < rt::Stage::kRefreshTicks + 1; ++i) h.stage.tick();
    EXPECT_EQ(h.stage.nextUsefulTick(), 33u) << "1 s after tick 3's 100 ms";
    fast->start();
    for (int i = 0; i < rt::Stage::kRefreshTicks + 1; ++i) h.stage.tick();
    EXPECT_EQ(h.stage.nextUsefulTick(), 21u) << "450 ms after tick 7's 233.3 ms: 683.3 ms, tick 20 is at 666.6";
    // A drag, or a tick handler, wakes every tick.
    auto o = std::make_shared<rt::DisplayObject>();
    h.stage.addChild(o);
    o->on(rt::Ev::Tick, rt::HandlerKey{o.get(), "t"}, [](rt::Event&) {});
    EXPECT_EQ(h.stage.nextUsefulTick(), h.stage.tickCount() + 1);
    o->off(rt::Ev::Tick, rt::HandlerKey{o.get(), "t"});
    o->startDrag();
    EXPECT_EQ(h.stage.nextUsefulTick(), h.stage.tickCount() + 1);
    o->stopDrag();
    tickAsTheWindow(h.stage, 40);
    EXPECT_EQ(*n, 2);
    for (int i = 0; i < rt::Stage::kRefreshTicks; ++i) h.stage.tick();
    EXPECT_EQ(h.stage.nextUsefulTick(), rt::Clock::kNever);
}

// A timer that waited long enough for the refresh handlers to rest still has its tick shown
// at that tick, as when its waiting kept them running.
TEST(SleepingClock, TheRefreshHandlersShowATimersTickAtThatTick)
{
    Case waiting{"500 ms", [](Harness&, std::shared_ptr<int> n) {
                     auto t = counted(500, 2, n);
                     t->start();
                     return Timers{t};
                 }, 40, 20};
    for (bool sleeping : {false, true}) {
        const Drive d = drive(waiting, sleeping);
        EXPECT_EQ(d.seen[13].substr(0, 2), "0 ") << sleeping;
        EXPECT_EQ(d.seen[14].substr(0, 2), "1 ") << sleeping;  // tick 15: 500 ms
        EXPECT_EQ(d.seen[29].substr(0, 2), "2 ") << sleeping;
    }
}

}  // namespace
