/*
 * Exercises clips whose children are placed by a JSON library over spans of frames. Recorder and
 * Child write to one shared log as their frame scripts run, so the order of entries shows who
 * started first and which children a script could see. The tests jump or tick the main clip, then
 * compare the log, the child objects and their positions. Several of them also let code move or
 * reorder children, and check how the timeline treats those afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

std::vector<std::string> gLog;

class Recorder : public rt::Clip {
public:
    Recorder()
    {
        for (int f = 1; f <= 4; ++f)
            frameScript(f, [this, f] {
                std::string seen;
                // Names are tried in a fixed order, so "main2:abc" tells which children exist, not
                // how they are stacked.
                for (const char* n : {"a", "b", "c"})
                    if (child(n)) seen += n;
                gLog.push_back("main" + std::to_string(f) + ":" + seen);
            });
        // The label sits on frame 4, which has a numbered script too; the label's entry is
        // expected last.
        frameScript("fin", [] { gLog.push_back("label fin"); });
    }
};

class Child : public rt::Clip {
public:
    Child()
    {
        // Logs whether the child already had its parent and its name when its first script ran.
        frameScript(1, [this] { gLog.push_back(std::string(parent() ? "child in parent " : "orphan child ") + name()); });
    }
};

// Spans include both ends: a lives on frames 1 and 2, b on 2 and 3, c on all four. The keys of c
// take x from 0 at frame 1 to 100 at frame 3, hence 50 at frame 2.
const char* kLibrary = R"({
  "symbols": {
    "main": { "class": "Recorder", "frames": 4, "labels": { "fin": 4 },
      "placements": [
        { "frames": [1, 2], "name": "a", "symbol": "kid" },
        { "frames": [2, 3], "name": "b", "symbol": "kid" },
        { "frames": [1, 4], "name": "c", "symbol": "kid", "x": 0,
          "keys": [ { "f": 1, "x": 0 }, { "f": 3, "x": 100 } ] }
      ] },
    "kid": { "class": "Child", "frames": 2,
      "placements": [ { "draw": [ { "rect": [0, 0, 10, 10], "fill": "#ff0000" } ] } ] }
  }
})";

struct Timeline : ::testing::Test {
    Harness h;
    rt::ClassRegistry classes;
    std::shared_ptr<const rt::Library> lib;
    void SetUp() override
    {
        gLog.clear();
        classes.add<Recorder>("Recorder");
        classes.add<Child>("Child");
        lib = h.library(kLibrary, classes);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use lib
        // without checking it.
        ASSERT_TRUE(lib);
    }
};

TEST_F(Timeline, ChildrenStartBeforeTheFrameScriptThatSeesThem)
{
    auto main = h.place(lib, "main");
    ASSERT_TRUE(main);
    std::vector<std::string> want = {"child in parent a", "child in parent c", "main1:ac"};
    EXPECT_EQ(gLog, want);
}

TEST_F(Timeline, FramesKeepContinuingChildrenAndRemoveEndedOnes)
{
    auto main = h.place(lib, "main");
    auto* c = main->child("c").get();
    // Puts c on its second frame, a state that a freshly made c would not have.
    main->child("c").as<rt::Clip>()->gotoAndStop(2);
    gLog.clear();
    main->gotoAndStop(3);
    // The jump from 1 to 3 runs no script of frame 2, and c logs nothing because it is not made
    // again.
    EXPECT_EQ(gLog, (std::vector<std::string>{"child in parent b", "main3:bc"}));
    EXPECT_EQ(main->child("c").get(), c);  // same object, same state
    EXPECT_EQ(main->child("c").as<rt::Clip>()->currentFrame(), 2);
    EXPECT_FALSE(main->child("a"));
    EXPECT_DOUBLE_EQ(main->child("c")->x(), 100);
}

TEST_F(Timeline, ShowingTheShownFrameRunsNothingAndNumbersAreClamped)
{
    auto main = h.place(lib, "main");
    gLog.clear();
    main->gotoAndStop(1);
    EXPECT_TRUE(gLog.empty());
    main->gotoAndStop(99);
    EXPECT_EQ(main->currentFrame(), 4);
    EXPECT_EQ(main->currentLabel(), "fin");
    EXPECT_EQ(gLog.back(), "label fin");
    main->gotoAndStop(-3);
    EXPECT_EQ(main->currentFrame(), 1);
    main->gotoAndStop("no such label");
    EXPECT_EQ(main->currentFrame(), 1);
}

TEST_F(Timeline, PlayAdvancesOneFramePerTickAndWraps)
{
    auto main = h.place(lib, "main");
    main->gotoAndStop(3);
    main->play();
    h.stage.tick();
    EXPECT_EQ(main->currentFrame(), 4);
    h.stage.tick();
    EXPECT_EQ(main->currentFrame(), 1);
    main->stop();
    h.stage.tick();
    EXPECT_EQ(main->currentFrame(), 1);
}

TEST_F(Timeline, TweensMoveOnlyWhatCodeHasNotTaken)
{
    auto main = h.place(lib, "main");
    main->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(main->child("c")->x(), 50);
    // Setting y alone takes the whole object from the tween: x stays at 50 on frame 3 instead of
    // going to 100.
    main->child("c")->setY(7);
    main->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(main->child("c")->x(), 50);
}

TEST_F(Timeline, CodeOwnedChildrenOutliveTheirSpanWithoutDuplicates)
{
    auto main = h.place(lib, "main");
    auto a = main->child("a").get();
    // Reordering counts as taking the child, so a stays on frame 3 although its span ended at 2.
    // Back on frame 1 the timeline must adopt it, not add a second one.
    main->setChildIndex(a, main->numChildren() - 1);
    main->gotoAndStop(3);
    EXPECT_EQ(main->child("a").get(), a);
    main->gotoAndStop(1);
    int named = 0;
    for (auto& k : main->children()) named += k->name() == "a";
    EXPECT_EQ(named, 1);
}

// A playing clip advances wherever code moves it on the stage, and not off it; one that a
// frame script starts advances in the same tick when it comes later in the tree.
TEST_F(Timeline, PlayingClipsAdvanceWhereverTheyAreAndInTreeOrder)
{
    auto main = h.place(lib, "main");
    auto a = main->child<rt::Clip>("a").lock();
    auto c = main->child<rt::Clip>("c").lock();
    // a stands before c in the tree, so c is started before its own turn comes and steps in the
    // same tick.
    a->frameScript(2, [&] { c->play(); });
    a->play();
    h.stage.tick();
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_EQ(c->currentFrame(), 2);
    a->stop();
    c->stop();
    c->frameScript(1, [&] { a->play(); });
    c->play();
    h.stage.tick();
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(a->currentFrame(), 2);  // it comes before c: it waits for the next tick
    // c is still playing and steps to frame 2 in this tick, which is the frame it holds once off
    // the stage.
    h.stage.tick();
    EXPECT_EQ(a->currentFrame(), 1);

    a->stop();
    auto holder = std::make_shared<rt::DisplayObject>();
    // Adding c to the holder takes it out of main, and the holder is not on the stage yet.
    holder->addChild(c);
    h.stage.tick();
    EXPECT_EQ(c->currentFrame(), 2);  // off the stage: it holds its frame
    h.stage.addChild(holder);
    h.stage.tick();
    EXPECT_EQ(c->currentFrame(), 1);
    h.stage.removeChild(holder.get());
    h.stage.tick();
    EXPECT_EQ(c->currentFrame(), 1);
}

// A placement entering its span stands between the placements around it, whatever code put
// among them: after the last child of an earlier placement, else under the first later one.
TEST_F(Timeline, EnteringChildrenStandBetweenTheirNeighbours)
{
    auto order = [](const rt::Clip& c) {
        std::string names;
        for (auto& k : c.children()) names += k->name().empty() ? "?" : k->name();
        return names;
    };
    auto main = h.place(lib, "main");
    auto code = std::make_shared<rt::DisplayObject>();
    code->setName("x");
    // The children are now a, x, c. On frame 2, b follows a, the last child of an earlier
    // placement, which gives "abxc".
    main->addChildAt(code, 1);
    main->gotoAndStop(2);
    EXPECT_EQ(order(*main), "abxc");
    main->gotoAndStop(4);
    EXPECT_EQ(order(*main), "xc");
    // This leaves "cx". Back on frame 2, a has no earlier neighbour and goes under c, then b
    // follows a.
    main->setChildIndex(main->child("c").get(), 0);
    main->gotoAndStop(2);
    EXPECT_EQ(order(*main), "abcx");
}

}  // namespace
