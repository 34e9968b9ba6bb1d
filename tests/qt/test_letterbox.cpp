/*
 * Checks how the 800 by 600 stage is fitted into a window and how points are mapped between the
 * two, there and back.
 */
#include "platform/qt/letterbox.h"

#include <gtest/gtest.h>

namespace {

struct Fit {
    QSizeF window;
    QRectF stage;  // where the stage lands
};

TEST(Letterbox, TheStageScalesUniformlyAndCentres)
{
    // The smaller ratio sets the scale: 1920x1080 gives min(2.4, 1.8) = 1.8, so the stage is 1440
    // wide and each bar (1920 - 1440) / 2 = 240.
    const Fit cases[] = {
        {{800, 600}, {0, 0, 800, 600}},
        {{1600, 1200}, {0, 0, 1600, 1200}},
        {{1920, 1080}, {240, 0, 1440, 1080}},  // bars left and right
        {{800, 800}, {0, 100, 800, 600}},      // bars above and below
        {{400, 300}, {0, 0, 400, 300}},
    };
    for (const auto& c : cases) {
        QRectF target(QPointF(0, 0), c.window);
        EXPECT_EQ(rtqt::stageRectIn(target), c.stage) << c.window.width() << "x" << c.window.height();
    }
}

TEST(Letterbox, WindowPointsMapToStagePoints)
{
    struct Case {
        QSizeF window;
        QPointF at, stage;
    };
    // Points on a bar are not clamped to the edge: x = 100 gives (100 - 240) / 1.8, about -77.8.
    const Case cases[] = {
        {{800, 600}, {10, 20}, {10, 20}},
        {{1920, 1080}, {240, 0}, {0, 0}},
        {{1920, 1080}, {960, 540}, {400, 300}},
        {{1920, 1080}, {1680, 1080}, {800, 600}},
        {{1920, 1080}, {100, 540}, {-140 / 1.8, 300}},  // on a bar: off the stage
        {{800, 800}, {400, 50}, {400, -50}},
    };
    for (const auto& c : cases) {
        QPointF p = rtqt::targetToStage(QRectF(QPointF(0, 0), c.window), c.at);
        EXPECT_NEAR(p.x(), c.stage.x(), 1e-9) << c.at.x() << "," << c.at.y();
        EXPECT_NEAR(p.y(), c.stage.y(), 1e-9) << c.at.x() << "," << c.at.y();
        // And back again.
        QPointF back = rtqt::stageToTarget(QRectF(QPointF(0, 0), c.window)).map(p);
        EXPECT_NEAR(back.x(), c.at.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.at.y(), 1e-9);
    }
}

TEST(Letterbox, AnEmptyWindowMapsEverythingOffTheStage)
{
    // A zero-sized window leaves no scale to divide by. The result must still be negative, and a
    // NaN would fail both comparisons.
    QPointF p = rtqt::targetToStage(QRectF(0, 0, 0, 0), QPointF(0, 0));
    EXPECT_LT(p.x(), 0);
    EXPECT_LT(p.y(), 0);
}

}  // namespace
