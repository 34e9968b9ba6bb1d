/*
 * Drives the stage's clock by hand and checks what timers, tick handlers and refresh handlers do
 * at each step. Time advances in thirty ticks a second, either by milliseconds, by single ticks or
 * by skipping ticks at rest. Handlers bump counters or append to a log, which the tests compare at
 * exact instants. The later tests cover when the stage may stop ticking, and what wakes it again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"
#include "platform/core/timer.h"

namespace {

struct Counts {
    int ticks = 0;
    int done = 0;
};

// The handlers keep a reference to the counts and use their address as key, so the counts must
// outlive the timer; callers declare them first. A repeat of 0 means no limit.
std::shared_ptr<rt::Timer> counting(double ms, int repeat, Counts& c)
{
    auto t = rt::Timer::create(ms, repeat);
    t->on(rt::Ev::TimerTick, rt::HandlerKey{&c, "tick"}, [&c](rt::Event&) { ++c.ticks; });
    t->on(rt::Ev::TimerComplete, rt::HandlerKey{&c, "done"}, [&c](rt::Event&) { ++c.done; });
    return t;
}

TEST(Timers, RepeatCountThenCompletion)
{
    Harness h;
    Counts c;
    auto t = counting(1000, 3, c);
    t->start();
    h.stage.advanceMs(999);
    EXPECT_EQ(c.ticks, 0);
    h.stage.advanceMs(1);
    EXPECT_EQ(c.ticks, 1);
    // Time for five more periods, but the repeat count stops the timer after two of them.
    h.stage.advanceMs(5000);
    EXPECT_EQ(c.ticks, 3);
    EXPECT_EQ(c.done, 1);
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 3);
}

TEST(Timers, StartingARunningTimerChangesNothingAndAStoppedOneWaitsAFullPeriod)
{
    Harness h;
    Counts c;
    auto t = counting(1000, 0, c);
    t->start();
    h.stage.advanceMs(600);
    // Ignored, as the timer is running: the tick still comes at 1000 ms, not at 1600.
    t->start();
    h.stage.advanceMs(400);
    EXPECT_EQ(c.ticks, 1);
    h.stage.advanceMs(500);
    // Stopped at 1500 ms, halfway through a period. The restart forgets that half, so the next
    // tick falls at 2500 ms and not at 2000.
    t->stop();
    t->start();
    h.stage.advanceMs(900);
    EXPECT_EQ(c.ticks, 1);
    h.stage.advanceMs(100);
    EXPECT_EQ(c.ticks, 2);
}

TEST(Timers, AtMostOneTimerTickBetweenTwoFrameTicks)
{
    Harness h;
    Counts c;
    // A period of 5 ms fits six times into one frame of about 33 ms, yet each frame yields a
    // single timer tick.
    auto t = counting(5, 0, c);
    t->start();
    for (int i = 0; i < 10; ++i) h.stage.tick();
    EXPECT_EQ(c.ticks, 10);
}

TEST(Ticks, HandlersRunInAttachOrderAndNewOnesWaitForTheNextTick)
{
    Harness h;
    auto a = std::make_shared<rt::DisplayObject>(), b = std::make_shared<rt::DisplayObject>();
    std::vector<std::string> log;
    // Neither object is on the stage, and b attaches first, so the order seen is that of
    // attaching. On the second tick b attaches "late" under the same key again, and it still runs
    // once.
    b->on(rt::Ev::Tick, rt::HandlerKey{nullptr, "b"}, [&](rt::Event&) {
        log.push_back("b");
        a->on(rt::Ev::Tick, rt::HandlerKey{nullptr, "late"}, [&](rt::Event&) { log.push_back("late"); });
    });
    a->on(rt::Ev::Tick, rt::HandlerKey{nullptr, "a"}, [&](rt::Event&) { log.push_back("a"); });
    h.stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    log.clear();
    h.stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "late"}));
}

TEST(Clock, WaitRunsTheTicksThatFallInIt)
{
    Harness h;
    h.stage.advanceMs(1000);
    EXPECT_EQ(h.stage.tickCount(), 30u);
    h.stage.advanceMs(10);
    EXPECT_EQ(h.stage.tickCount(), 30u);
    // The 31st tick is due at about 1033 ms: 1010 ms falls short of it, 1040 ms passes it.
    h.stage.advanceMs(30);
    EXPECT_EQ(h.stage.tickCount(), 31u);
}

// The stage is restful only when a tick would change nothing; each of these keeps it ticking
// until it ends.
TEST(Clock, RestfulOnlyWhenNoTickCanChangeAnything)
{
    Harness h;
    auto clip = std::make_shared<rt::Clip>();
    auto box = std::make_shared<rt::DisplayObject>();
    box->graphics().lineStyle(1, rt::Rgb::fromHex(0x00ff00));
    box->graphics().moveTo(0, 0);
    // The line passes through (50, 50), where the pointer is put below, so moving the box changes
    // what lies under the pointer.
    box->graphics().lineTo(100, 100);
    h.stage.addChild(clip);
    h.stage.addChild(box);
    auto offStage = std::make_shared<rt::DisplayObject>();
    auto timer = rt::Timer::create(1000, 0);
    const rt::HandlerKey key{&h, "tick"};
    struct Case {
        const char* what;
        std::function<void()> start, end;
    };
    const Case cases[] = {
        {"a tick handler", [&] { box->on(rt::Ev::Tick, key, [](rt::Event&) {}); }, [&] { box->off(rt::Ev::Tick, key); }},
        {"the stage's tick handler", [&] { h.stage.on(rt::Ev::Tick, key, [](rt::Event&) {}); },
         [&] { h.stage.off(rt::Ev::Tick, key); }},
        {"a tick handler off the stage", [&] { offStage->on(rt::Ev::Tick, key, [](rt::Event&) {}); },
         [&] { offStage->off(rt::Ev::Tick, key); }},
        {"a running timer", [&] { timer->start(); }, [&] { timer->stop(); }},
        {"a playing clip", [&] { clip->play(); }, [&] { clip->stop(); }},
        {"a drag", [&] { box->startDrag(); }, [&] { box->stopDrag(); }},
        {"a change under the pointer", [&] { box->setX(300); }, [&] { h.stage.settle(); }},
    };
    h.stage.pointerMove({50, 50});
    for (int i = 0; i < rt::Stage::kRefreshTicks; ++i) h.stage.tick();
    EXPECT_TRUE(h.stage.restful());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        // Checked before any tick runs: starting the activity must be enough to end the rest.
        EXPECT_FALSE(h.stage.restful());
        c.end();
        // Ending an activity may itself be a change, so the stage gets its full count of refresh
        // ticks before it has to be at rest.
        for (int i = 0; i < rt::Stage::kRefreshTicks; ++i) h.stage.tick();
        EXPECT_TRUE(h.stage.restful());
    }
}

// A refresh handler mirrors the lab's state: it runs on the ticks after input or a change,
// including a playhead that steps without changing the picture, and then lets the clock sleep.
TEST(Clock, RefreshHandlersRunAfterInputAndChangesThenRest)
{
    Harness h;
    auto clip = std::make_shared<rt::Clip>();
    h.stage.addChild(clip);
    int runs = 0;
    h.stage.on(rt::Ev::Refresh, rt::HandlerKey{&h, "refresh"}, [&](rt::Event&) { ++runs; });
    auto settle = [&] {
        for (int i = 0; i < 10; ++i) h.stage.tick();
    };
    // Uses up the refreshes caused by adding the clip, so that the count below starts from a stage
    // at rest.
    settle();
    EXPECT_TRUE(h.stage.restful());
    runs = 0;
    settle();
    EXPECT_EQ(runs, 0) << "at rest nothing runs";
    struct Case {
        const char* what;
        std::function<void()> stir;
    };
    const Case cases[] = {
        {"a pointer move", [&] { h.stage.pointerMove({20, 20}); }},
        {"a key", [&] { h.stage.keyPress(rt::Key::Left); }},
        {"a frame entered", [&] { rt::Stage::stirred(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.stir();
        EXPECT_FALSE(h.stage.restful());
        runs = 0;
        settle();
        // Ten ticks pass, but the handler runs on the first kRefreshTicks of them; this needs that
        // constant to be at most ten.
        EXPECT_EQ(runs, rt::Stage::kRefreshTicks);
        EXPECT_TRUE(h.stage.restful());
    }
    // A handler that changes the picture keeps the ticks coming until it stops changing it.
    auto box = std::make_shared<rt::DisplayObject>();
    h.stage.addChild(box);
    h.stage.on(rt::Ev::Refresh, rt::HandlerKey{&h, "mover"}, [&](rt::Event&) {
        if (box->x() < 5) box->setX(box->x() + 1);
    });
    h.stage.pointerMove({30, 30});
    runs = 0;
    for (int i = 0; i < 20; ++i) h.stage.tick();
    EXPECT_EQ(box->x(), 5);
    // The box moves on the first five runs, from 0 to 5, and each move starts the countdown anew.
    // After the last move come kRefreshTicks more runs, and the twenty ticks must leave room for
    // them all.
    EXPECT_EQ(runs, 5 + rt::Stage::kRefreshTicks);
    EXPECT_TRUE(h.stage.restful());
}

// Ticks skipped while restful move the clock as ticks would: a timer started afterwards
// still waits its whole period from the time they reached.
TEST(Clock, SkippedTicksKeepTheTimeOfThirtyTicksASecond)
{
    Harness h;
    h.stage.tick();
    h.stage.skipTicks(299);
    EXPECT_EQ(h.stage.tickCount(), 300u);
    // 300 ticks make exactly ten seconds. Adding up a tick length cut to 33333 microseconds would
    // give 9,999,900, so the time must not drift with the number of ticks.
    EXPECT_EQ(h.stage.nowUs(), 10'000'000);
    Counts c;
    auto t = counting(100, 1, c);
    t->start();
    h.stage.advanceMs(99);
    EXPECT_EQ(c.ticks, 0);
    h.stage.advanceMs(1);
    EXPECT_EQ(c.ticks, 1);
}

}  // namespace

