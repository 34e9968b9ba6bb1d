/*
 * Pins down how display objects keep their opacity, order their children, answer for names that do
 * not exist and work out bounds through nested transforms. The objects are built by hand, and just
 * the tests that need ticks or stage coordinates add them to the Harness's stage.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "platform/core/text_field.h"

namespace {

TEST(DisplayTree, OpacityIsHeldInStepsOf256CutTowardZero)
{
    Harness h;
    auto o = std::make_shared<rt::DisplayObject>();
    struct Case {
        double set;
        int steps;
    } cases[] = {{1, 256}, {0.5, 128}, {0.3, 76}, {0.999, 255}, {0, 0}, {-1, 0}, {2, 256}};
    // The value is multiplied by 256, cut and held between 0 and 256: 0.3 gives 76.8, so 76, and
    // 0.999 gives 255.744, so 255.
    for (auto c : cases) {
        o->setAlpha(c.set);
        EXPECT_EQ(o->alpha256(), c.steps) << c.set;
    }
    // A fade by repeated steps loses the cut fraction each time.
    o->setAlpha(1);
    o->setAlpha(o->alpha() - 0.1);
    EXPECT_EQ(o->alpha256(), 230);
    // alpha() reads back the cut value: 230/256 is about 0.898, less 0.1 is 0.798, which gives
    // 204.
    o->setAlpha(o->alpha() - 0.1);
    EXPECT_EQ(o->alpha256(), 204);
}

TEST(DisplayTree, StackingIndexShiftsTheOthersAndIsClamped)
{
    Harness h;
    auto parent = std::make_shared<rt::DisplayObject>();
    std::shared_ptr<rt::DisplayObject> k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = std::make_shared<rt::DisplayObject>();
        k[i]->setName("k" + std::to_string(i));
        parent->addChild(k[i]);
    }
    auto order = [&] {
        std::string s;
        for (auto& c : parent->children()) s += c->name().substr(1);
        return s;
    };
    // The child is taken out first, so 0123 becomes 1203; below, -5 is held to 0 and 99 to the
    // last place.
    parent->setChildIndex(k[0].get(), 2);
    EXPECT_EQ(order(), "1203");
    parent->setChildIndex(k[3].get(), -5);
    EXPECT_EQ(order(), "3120");
    parent->setChildIndex(k[3].get(), 99);
    EXPECT_EQ(order(), "1203");
}

TEST(DisplayTree, MissingNamesGiveEmptyHandlesThatDoNothing)
{
    int uses = 0;  // each one a failure elsewhere in the tests, counted here
    rt::MissingChildScope counted([&](const rt::MissingChild&) { ++uses; });
    Harness h;
    auto root = std::make_shared<rt::DisplayObject>();
    h.stage.addChild(root);
    auto missing = root->child("nothing.here");
    EXPECT_FALSE(missing);
    missing->setX(40);
    missing->setVisible(false);
    missing->on(rt::Ev::Tick, rt::HandlerKey{nullptr, "x"}, [](rt::Event&) { FAIL() << "sink ticked"; });
    EXPECT_EQ(missing->x(), 0);
    EXPECT_TRUE(missing->visible());
    EXPECT_FALSE(root->child<rt::TextField>("nothing"));
    h.stage.tick();
    root->child<rt::TextField>("nope")->setText("x");
    // setX, setVisible, on, x, visible and setText count one each; looking up a name and testing
    // the handle do not.
    EXPECT_EQ(uses, 6);
}

TEST(DisplayTree, BoundsFollowTransformsAndHiddenChildrenDoNotCount)
{
    Harness h;
    auto parent = std::make_shared<rt::DisplayObject>();
    h.stage.addChild(parent);
    auto a = std::make_shared<rt::TextField>();
    a->setBox(100, 20);
    auto b = std::make_shared<rt::TextField>();
    b->setBox(10, 10);
    b->setPosition(300, 300);
    parent->addChild(a);
    parent->addChild(b);
    parent->setPosition(50, 40);
    parent->setScale(2);
    auto r = parent->bounds(nullptr);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->x, 50);
    EXPECT_DOUBLE_EQ(r->right(), 50 + 2 * 310);
    b->setVisible(false);
    r = parent->bounds(nullptr);
    EXPECT_DOUBLE_EQ(r->right(), 250);
    EXPECT_DOUBLE_EQ(parent->width(), 200);
    // With offset and scale undone, (60, 50) is (5, 5) inside a, while 49 falls at -0.5, left of
    // its edge.
    EXPECT_TRUE(a->hitTestPoint(60, 50));
    EXPECT_FALSE(a->hitTestPoint(49, 50));
}

}  // namespace
