#include "platform/qt/tick_pacer.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMs = 1'000'000;

TEST(TickPacer, FollowsRealTimeAtTheRate)
{
    rtqt::TickPacer pacer(30);
    pacer.start(5 * kMs);
    struct Step {
        std::int64_t atMs;  // since start
        int ticks;
    };
    // One tick every 33.33 ms: due at 33.34, 66.67, 100, 133.34 ...
    const Step steps[] = {{10, 0}, {33, 0}, {34, 1}, {34, 0}, {66, 0}, {67, 1}, {100, 1}, {150, 1}, {199, 1}, {200, 1}};
    for (const auto& s : steps) EXPECT_EQ(pacer.ticksDue(5 * kMs + s.atMs * kMs), s.ticks) << s.atMs << " ms";
}

TEST(TickPacer, ThirtyTicksInOneSecondWhateverTheWakeUps)
{
    for (std::int64_t every : {1, 7, 16, 33, 40}) {
        rtqt::TickPacer pacer(30);
        pacer.start(0);
        int total = 0;
        for (std::int64_t t = 0; t <= 1000; t += every) total += pacer.ticksDue(t * kMs);
        total += pacer.ticksDue(1000 * kMs);
        EXPECT_EQ(total, 30) << "woken every " << every << " ms";
    }
}

TEST(TickPacer, AfterALongGapRunsACoupleOfTicksAndResumes)
{
    rtqt::TickPacer pacer(30);
    pacer.start(0);
    EXPECT_EQ(pacer.ticksDue(100 * kMs), 2);  // three due: more than the catch-up allows
    EXPECT_EQ(pacer.ticksDue(100 * kMs), 0);
    EXPECT_EQ(pacer.ticksDue(60'000 * kMs), rtqt::TickPacer::kMaxCatchUp);  // a minute asleep
    EXPECT_EQ(pacer.ticksDue(60'010 * kMs), 0);
    EXPECT_EQ(pacer.ticksDue(60'034 * kMs), 1);  // the normal pace from the wake-up on
    EXPECT_EQ(pacer.nsToNextTick(60'034 * kMs), 66'666'667 - 34 * kMs);
}

// A clock that slept counts every tick it slept through, and then keeps the pace.
TEST(TickPacer, CountsEveryTickAClockSleptThrough)
{
    rtqt::TickPacer pacer(30);
    pacer.start(0);
    EXPECT_EQ(pacer.ticksDue(34 * kMs), 1);
    EXPECT_EQ(pacer.skipDue(60'000 * kMs), 30 * 60 - 1);
    EXPECT_EQ(pacer.skipDue(60'000 * kMs), 0);
    EXPECT_EQ(pacer.ticksDue(60'010 * kMs), 0);
    EXPECT_EQ(pacer.ticksDue(60'034 * kMs), 1);
}

// A clock that slept until a timer's tick counts the ticks before that one only: it runs.
TEST(TickPacer, ASleepUntilATickCountsTheTicksBeforeIt)
{
    rtqt::TickPacer pacer(30);
    pacer.start(0);
    EXPECT_EQ(pacer.nsToTick(0, 30), 1'000'000'000);  // the 30th tick, a second on
    EXPECT_EQ(pacer.skipDue(1'050 * kMs, 29), 29);   // woken late, past the 31st tick's time
    EXPECT_EQ(pacer.ticksDue(1'050 * kMs), 2);        // the timer's tick and the one due since
    EXPECT_EQ(pacer.skipDue(1'050 * kMs, 5), 0);
    EXPECT_EQ(pacer.skipDue(2'000 * kMs, -1), 0);
}

TEST(TickPacer, SaysHowLongUntilTheNextTick)
{
    rtqt::TickPacer pacer(30);
    pacer.start(0);
    EXPECT_EQ(pacer.nsToNextTick(0), 33'333'334);
    EXPECT_EQ(pacer.nsToNextTick(40 * kMs), 0);  // overdue
    pacer.ticksDue(40 * kMs);
    EXPECT_EQ(pacer.nsToNextTick(40 * kMs), 66'666'667 - 40 * kMs);
    EXPECT_EQ(pacer.ticksDue(-5), 0);  // a clock before the start runs nothing
}

}  // namespace
