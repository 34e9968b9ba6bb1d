/*
 * Feeds simulated pointer and keyboard input to a stage and checks which objects get which events,
 * and in what order. The Events fixture loads a small library from JSON and places its scene;
 * record() hooks an object so that an event lands in log as its label, @ and the receiver's name,
 * and tests compare that log with the expected one. Hover and drags depend on where the pointer
 * was before, so tests move it before pressing, and settle() or tick() brings them up to date
 * after a change made by code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/core/text_field.h"

namespace {

// bas covers x 0 to 100 and haut 50 to 150, both over y 0 to 100. Being placed later, haut lies on
// top where they overlap; pointer positions in the tests pick bas alone, haut alone or the overlap
// by their x.
const char* kLibrary = R"({
  "symbols": {
    "scene": { "placements": [
      { "name": "bas", "symbol": "carre", "x": 0, "y": 0 },
      { "name": "haut", "symbol": "carre", "x": 50, "y": 0 },
      { "name": "voile", "symbol": "carre", "x": 0, "y": 200, "mouse": false },
      { "field": { "name": "champ", "box": [300, 300, 100, 20], "editable": true, "accept": "0-9." } },
      { "field": { "name": "autre", "box": [300, 400, 100, 20], "editable": true } }
    ] },
    "carre": { "placements": [ { "draw": [ { "rect": [0, 0, 100, 100], "fill": "#00ff00" } ] },
                                { "field": { "name": "etiquette", "box": [10, 10, 50, 20] }, "mouse": false } ] }
  }
})";

struct Events : ::testing::Test {
    Harness h;
    rt::ClassRegistry classes;
    std::shared_ptr<rt::Clip> scene;
    std::vector<std::string> log;

    void SetUp() override
    {
        auto lib = h.library(kLibrary, classes);
        // A fatal failure in SetUp keeps the test body from running, so tests can use scene
        // without checking it.
        ASSERT_TRUE(lib);
        scene = h.place(lib, "scene");
        ASSERT_TRUE(scene);
    }
    void record(rt::DisplayObject* o, rt::Ev ev, const std::string& what)
    {
        // The key joins the fixture and the label, so recording the same label twice for one event
        // on one object would log it once.
        o->on(ev, rt::HandlerKey{this, what}, [this, what](rt::Event& e) {
            log.push_back(what + (e.currentTarget ? "@" + e.currentTarget->name() : ""));
        });
    }
};

TEST_F(Events, PressReleaseThenClickObjectBeforeStage)
{
    auto* haut = scene->child("haut").get();
    record(haut, rt::Ev::Press, "press");
    record(haut, rt::Ev::Release, "release");
    record(haut, rt::Ev::Click, "click");
    record(&h.stage, rt::Ev::Release, "stage-release");
    h.click(120, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"press@haut", "release@haut", "stage-release@stage", "click@haut"}));
}

TEST_F(Events, AttachingTwiceMergesAndOrderIsAttachOrder)
{
    auto* bas = scene->child("bas").get();
    int first = 0;
    std::vector<int> order;
    auto key1 = rt::HandlerKey{this, "one"}, key2 = rt::HandlerKey{this, "two"};
    bas->on(rt::Ev::Click, key1, [&](rt::Event&) { ++first; order.push_back(1); });
    bas->on(rt::Ev::Click, key2, [&](rt::Event&) { order.push_back(2); });
    bas->on(rt::Ev::Click, key1, [&](rt::Event&) { ++first; order.push_back(1); });
    h.click(10, 50);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    bas->off(rt::Ev::Click, key1);
    order.clear();
    h.click(10, 50);
    EXPECT_EQ(order, (std::vector<int>{2}));
}

TEST_F(Events, ClickNeedsPressAndReleaseOnTheSameObject)
{
    record(scene->child("bas").get(), rt::Ev::Click, "click");
    record(scene->child("haut").get(), rt::Ev::Click, "click");
    h.stage.pointerMove({10, 50});
    h.stage.pointerDown({10, 50});
    h.stage.pointerMove({120, 50});
    h.stage.pointerUp({120, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, LeaveThenEnterAsThePointerMovesAndWhenTheTopObjectHides)
{
    auto* bas = scene->child("bas").get();
    auto* haut = scene->child("haut").get();
    for (auto* o : {bas, haut}) {
        record(o, rt::Ev::Enter, "enter");
        record(o, rt::Ev::Leave, "leave");
    }
    h.stage.pointerMove({20, 50});
    h.stage.pointerMove({70, 50});  // haut lies over bas here
    EXPECT_EQ(log, (std::vector<std::string>{"enter@bas", "leave@bas", "enter@haut"}));
    log.clear();
    haut->setVisible(false);
    // Nothing moved the pointer, so it is settle() that finds bas under it and sends the events.
    h.stage.settle();
    EXPECT_EQ(log, (std::vector<std::string>{"leave@haut", "enter@bas"}));
}

// Whatever changes what lies under a still pointer sends leave and enter after the tick.
TEST_F(Events, HoverFollowsEveryChangeUnderAStillPointer)
{
    auto* haut = scene->child("haut").get();
    // Holds haut alive while the removed case has it off the scene, so the raw pointer stays valid
    // and undo can put it back.
    auto keepHaut = haut->weak_from_this().lock();
    scene->setName("scene");
    struct Case {
        const char* what;
        std::function<void()> change, undo;
        std::vector<std::string> log;
    };
    // Each undo must bring haut back on top under the pointer, as the next case starts from there.
    // The scene stays entered while the pointer passes between its children, so it is missing from
    // the logs of those cases. With its children closed off the scene takes the pointer itself, so
    // haut leaves and nothing enters; with the pointer gone, child and parent leave in that order.
    const Case cases[] = {
        {"made pointer-transparent", [&] { haut->setMouseEnabled(false); }, [&] { haut->setMouseEnabled(true); },
         {"leave@haut", "enter@bas"}},
        {"its parent's children closed off", [&] { scene->setMouseChildren(false); },
         [&] { scene->setMouseChildren(true); }, {"leave@haut"}},
        {"moved away", [&] { haut->setX(300); }, [&] { haut->setX(50); }, {"leave@haut", "enter@bas"}},
        {"stacked under", [&] { scene->setChildIndex(haut, 0); }, [&] { scene->setChildIndex(haut, 1); },
         {"leave@haut", "enter@bas"}},
        {"removed", [&] { scene->removeChild(haut); }, [&] { scene->addChildAt(keepHaut, 1); },
         {"leave@haut", "enter@bas"}},
        {"the pointer left the window", [&] { h.stage.pointerLeave(); }, [&] { h.stage.pointerMove({70, 50}); },
         {"leave@haut", "leave@scene"}},
    };
    for (auto* o : {static_cast<rt::DisplayObject*>(scene.get()), scene->child("bas").get(), haut}) {
        record(o, rt::Ev::Enter, "enter");
        record(o, rt::Ev::Leave, "leave");
    }
    h.stage.pointerMove({70, 50});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        c.change();
        h.stage.tick();
        EXPECT_EQ(log, c.log);
        c.undo();
        h.stage.tick();
        EXPECT_EQ(h.stage.objectUnderPointer(), haut);
    }
}

// A still pointer over a still screen costs no hit test at each tick.
TEST_F(Events, TicksAtRestRunNoHitTest)
{
    struct Counted : rt::DisplayObject {
        mutable int hits = 0;
        std::optional<rt::Rect> ownBounds() const override { return rt::Rect{0, 0, 800, 600}; }
        bool ownHit(rt::Point, bool) const override { return ++hits, true; }
    };
    auto counted = std::make_shared<Counted>();
    h.stage.addChild(counted);
    h.stage.pointerMove({400, 500});
    // The move above ran hit tests of its own, so the count restarts here; the last move shows
    // that the counter does work.
    counted->hits = 0;
    for (int i = 0; i < 30; ++i) h.stage.tick();
    EXPECT_EQ(counted->hits, 0);
    h.stage.pointerMove({401, 500});
    EXPECT_GT(counted->hits, 0);
}

TEST_F(Events, PointerTransparentObjectsLetThePointerThrough)
{
    record(scene->child("voile").get(), rt::Ev::Click, "click");
    record(&h.stage, rt::Ev::Click, "stage");
    h.click(50, 250);
    EXPECT_EQ(log, (std::vector<std::string>{"stage@stage"}));
    log.clear();
    // A label that ignores the pointer hands the press to the clip around it.
    record(scene->child("bas").get(), rt::Ev::Click, "click");
    h.click(15, 15);
    // (15, 15) is on bas's label, and the stage's handler from above logs this click too, so just
    // the first entry is compared.
    EXPECT_EQ(log.front(), "click@bas");
}

TEST_F(Events, FocusMovesOnlyToAnotherFieldOrByCode)
{
    auto champ = scene->child<rt::TextField>("champ");
    auto autre = scene->child<rt::TextField>("autre");
    record(champ.get(), rt::Ev::FocusIn, "in");
    record(champ.get(), rt::Ev::FocusOut, "out");
    h.click(310, 310);
    EXPECT_EQ(h.stage.focus(), champ.get());
    h.click(20, 50);  // a button, not a field
    EXPECT_EQ(h.stage.focus(), champ.get());
    h.stage.setFocus(champ.get());
    EXPECT_EQ(log, (std::vector<std::string>{"in@champ"}));
    h.click(310, 410);
    EXPECT_EQ(h.stage.focus(), autre.get());
    EXPECT_EQ(log.back(), "out@champ");
}

TEST_F(Events, TypingIsFilteredButCodeWritesAreNot)
{
    auto champ = scene->child<rt::TextField>("champ");
    h.click(310, 310);
    // The a and é are refused and the comma enters as a point, giving 1.2.5: characters are
    // filtered one at a time, with no check that the whole is a number.
    h.stage.typeText("1a,2.5é");
    EXPECT_EQ(champ->text(), "1.2.5");
    h.stage.keyPress(rt::Key::Backspace);
    EXPECT_EQ(champ->text(), "1.2.");
    champ->setText("abc, def");
    EXPECT_EQ(champ->text(), "abc, def");
}

// French keyboards type a decimal comma; it must not vanish into another number.
TEST(TypedComma, EntersThePointOnlyWhereThePointIsTakenAndTheCommaIsNot)
{
    struct Case {
        const char* accept;
        const char* result;
    } cases[] = {
        {"0-9.", "1.8"},  {"0-9", "18"},  {"0-9\\-", "-18"}, {"", "-1,8"},
        {"0-9.,", "1,8"},  {"^0-9", "-,"}, {"^,", "-1.8"},
    };
    // A fresh field per case starts empty. With 0-9\- the backslash makes the hyphen a character,
    // so -1,8 keeps its sign and loses the comma. An empty filter takes everything as typed, and a
    // leading ^ takes what is not listed: ^0-9 keeps the hyphen and comma, ^, turns the comma into
    // a point.
    for (const auto& c : cases) {
        rt::TextField f;
        f.setEditable(true);
        f.setAccepted(c.accept);
        f.type(U"-1,8");
        EXPECT_EQ(f.text(), c.result) << '"' << c.accept << '"';
    }
}

TEST_F(Events, TypingStopsAtTheFieldsLimitWhereverTheCaretIs)
{
    auto autre = scene->child<rt::TextField>("autre");
    ASSERT_EQ(autre->maxChars(), rt::TextField::kDefaultMaxChars);  // the artwork gives none
    h.click(310, 410);
    h.stage.typeText(std::string(100000, 'x'));
    EXPECT_EQ(autre->text(), std::string(rt::TextField::kDefaultMaxChars, 'x'));
    h.stage.keyPress(rt::Key::Home);
    h.stage.typeText("y");
    EXPECT_EQ(autre->text(), std::string(rt::TextField::kDefaultMaxChars, 'x'));
    // Delete frees one place at the start, and Right puts the caret after the first remaining x,
    // so y lands at index 1.
    h.stage.keyPress(rt::Key::Delete);
    h.stage.keyPress(rt::Key::Right);
    h.stage.typeText("yz");  // one place left: the first goes in, at the caret
    EXPECT_EQ(autre->text(), "xy" + std::string(rt::TextField::kDefaultMaxChars - 2, 'x'));
    EXPECT_EQ(autre->caret(), 2);
    autre->setText(std::string(100, 'c'));  // code writes are not cut
    EXPECT_EQ(autre->text().size(), 100u);
}

TEST_F(Events, DragKeepsTheOffsetStaysInBoundsAndEndsWhenHidden)
{
    auto* haut = scene->child("haut").get();
    h.stage.pointerMove({60, 10});
    h.stage.pointerDown({60, 10});
    // The press at 60 on an object at 50 fixes an offset of 10, so 100 gives x 90 and 900 gives
    // 890, held to 200. The bounds limit the object's position, not its edges, and their height of
    // 0 pins y.
    haut->startDrag(false, rt::Rect{0, 0, 200, 0});
    h.stage.pointerMove({100, 90});
    EXPECT_DOUBLE_EQ(haut->x(), 90);
    EXPECT_DOUBLE_EQ(haut->y(), 0);
    h.stage.pointerMove({900, 90});
    EXPECT_DOUBLE_EQ(haut->x(), 200);
    scene->child("bas")->stopDrag();  // another object's stop leaves this drag alone
    EXPECT_TRUE(haut->isDragged());
    haut->setVisible(false);
    h.stage.settle();
    EXPECT_FALSE(haut->isDragged());
}

// While a drag runs, the release is the dragged object's wherever it lands, and ends the drag.
TEST_F(Events, ReleaseDuringADragGoesToTheDraggedObjectAndEndsTheDrag)
{
    struct Case {
        const char* what;
        std::optional<rt::Rect> bounds;
        rt::Point release;
        double x;  // where the object rests
    };
    // The offset from the press is 10, so a release at 300 asks for 290 and is held to 20, 120
    // gives 110, and 900 asks for 890 and is held to 700.
    const Case cases[] = {
        {"beside, held back by the bounds", rt::Rect{0, 0, 20, 0}, {300, 50}, 20},
        {"over an object stacked above", std::nullopt, {120, 50}, 110},
        {"off the stage", rt::Rect{0, 0, 700, 500}, {900, 700}, 700},
    };
    auto* bas = scene->child("bas").get();
    record(bas, rt::Ev::Release, "release");
    record(bas, rt::Ev::Click, "click");
    record(scene->child("haut").get(), rt::Ev::Release, "release");
    record(&h.stage, rt::Ev::Release, "stage-release");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        bas->setPosition(0, 0);
        h.stage.pointerMove({10, 50});
        h.stage.pointerDown({10, 50});
        bas->startDrag(false, c.bounds);
        h.stage.pointerMove(c.release);
        h.stage.pointerUp(c.release);
        // bas also records clicks, so this log shows that none of these drags ends in one.
        EXPECT_EQ(log, (std::vector<std::string>{"release@bas", "stage-release@stage"}));
        EXPECT_FALSE(bas->isDragged());
        h.stage.pointerMove({400, 500});
        EXPECT_DOUBLE_EQ(bas->x(), c.x);
    }
}

TEST_F(Events, ReleaseWithoutADragStillGoesToWhatLiesUnderThePointer)
{
    record(scene->child("bas").get(), rt::Ev::Release, "release");
    record(scene->child("haut").get(), rt::Ev::Release, "release");
    h.stage.pointerMove({10, 50});
    h.stage.pointerDown({10, 50});
    h.stage.pointerMove({120, 50});
    h.stage.pointerUp({120, 50});
    // Unlike a click, a release needs no press on the same object: the press was on bas.
    EXPECT_EQ(log, (std::vector<std::string>{"release@haut"}));
}

}  // namespace
