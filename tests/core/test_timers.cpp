#include <gtest/gtest.h>

#include "harness.h"
#include "platform/core/timer.h"

namespace {

struct Counts {
    int ticks = 0;
    int done = 0;
};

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
    t->start();
    h.stage.advanceMs(400);
    EXPECT_EQ(c.ticks, 1);
    h.stage.advanceMs(500);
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
    h.stage.advanceMs(30);
    EXPECT_EQ(h.stage.tickCount(), 31u);
}

}  // namespace
