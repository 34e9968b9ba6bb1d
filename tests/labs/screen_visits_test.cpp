#include <gtest/gtest.h>

#include "lab_bench.h"

namespace {

struct Footprint {
    std::size_t tracked;
    std::size_t onStage;
    long live;
};

Footprint footprint(const LabBench& b)
{
    return {b.stage.trackedCount(), b.stage.attachments().size(), rt::DisplayObject::liveCount()};
}

// A class keeps a lab open all lesson long: going back and forth between two screens costs
// nothing that stays, in every lab, and over 2 000 round trips in TP505.
TEST(ScreenVisits, RoundTripsLeaveNothingBehindWhileTheLabStaysOpen)
{
    LabBench banc;
    for (const auto& stem : banc.registry.stems()) {
        SCOPED_TRACE(stem);
        if (!banc.host->load(stem, banc.registry)) continue;
        auto* lab = banc.host->content();
        const int trips = stem.starts_with("TP505") ? 2000 : 100;
        auto roundTrip = [&] {
            lab->gotoAndStop(2);
            banc.stage.tick();
            lab->gotoAndStop(1);
            banc.stage.tick();
        };
        for (int i = 0; i < 3; ++i) roundTrip();
        const Footprint start = footprint(banc);
        for (int i = 0; i < trips; ++i) roundTrip();
        const Footprint end = footprint(banc);
        EXPECT_EQ(end.tracked, start.tracked);
        EXPECT_EQ(end.live, start.live);
        EXPECT_LE(end.onStage, 2 * start.onStage + 16);
        banc.host->unload();
        banc.stage.tick();
        EXPECT_EQ(banc.stage.trackedCount(), 0u);
    }
}

}  // namespace
