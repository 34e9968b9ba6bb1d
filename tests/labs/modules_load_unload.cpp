#include <gtest/gtest.h>

#include "lab_bench.h"

namespace {

// Each built lab loads from its artwork, and a hundred loads and unloads leave nothing alive.
TEST(LabModules, LoadAndUnloadAHundredTimesWithoutGrowing)
{
    LabBench banc;
    auto& stage = banc.stage;
    auto& registry = banc.registry;
    auto& host = banc.host;
    int built = 0;
    for (const auto& stem : registry.stems()) {
        SCOPED_TRACE(stem);
        if (!host->load(stem, registry)) continue;  // a lab not built yet
        ++built;
        host->unload();
        stage.tick();
        long before = rt::DisplayObject::liveCount();
        for (int i = 0; i < 100; ++i) {
            ASSERT_TRUE(host->load(stem, registry));
            for (int t = 0; t < 3; ++t) stage.tick();
            host->unload();
        }
        stage.tick();
        EXPECT_EQ(rt::DisplayObject::liveCount(), before);
    }
    EXPECT_GE(built, 2);
}

}  // namespace
