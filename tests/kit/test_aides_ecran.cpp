#include <gtest/gtest.h>

#include <algorithm>

#include "kit/brancher_si.h"
#include "kit/deposer.h"
#include "widget_bench.h"

namespace {

// A label released over the places: it lands on the first it overlaps, or stays where it was.
TEST(AidesEcran, DroppedObjectTakesTheFirstPlaceItOverlaps)
{
    struct Cas {
        rt::Point lache;
        bool pose;
        rt::Point attendu;
    };
    const Cas cas[] = {
        {{305, 105}, true, {300, 100}},   // over place2 only
        {{95, 95}, true, {100, 100}},     // over place1 only
        {{600, 400}, false, {600, 400}},  // over none: left where it was
    };
    for (const Cas& c : cas) {
        WidgetBench b(R"({ "name": "place1", "x": 100, "y": 100, "draw": [ { "rect": [0, 0, 30, 30] } ] },
                         { "name": "place2", "x": 300, "y": 100, "draw": [ { "rect": [0, 0, 30, 30] } ] },
                         { "name": "etiquette", "x": 0, "y": 0, "draw": [ { "rect": [0, 0, 20, 20] } ] })");
        auto* e = b.get("etiquette");
        e->setPosition(c.lache.x, c.lache.y);
        EXPECT_EQ(kit::deposerSur(*e, *b.hote, "place", 2), c.pose) << c.lache.x;
        EXPECT_EQ(e->x(), c.attendu.x) << c.lache.x;
        EXPECT_EQ(e->y(), c.attendu.y) << c.lache.x;
    }
}

// A drag ended over its target lands on the target's place, anywhere else goes back home; the
// drag ends either way.
TEST(AidesEcran, DragEndsOnTheTargetOrBackHome)
{
    for (bool dessus : {true, false}) {
        WidgetBench b(R"({ "name": "objet", "x": 40, "y": 40, "draw": [ { "rect": [0, 0, 20, 20] } ] })");
        auto* o = b.get("objet");
        o->startDrag();
        ASSERT_EQ(b.h.stage.dragged(), o);
        EXPECT_EQ(kit::deposerOuRamener(*o, dessus, {300, 200}, {10, 20}), dessus);
        EXPECT_EQ(b.h.stage.dragged(), nullptr);
        EXPECT_EQ(o->x(), dessus ? 300 : 10);
        EXPECT_EQ(o->y(), dessus ? 200 : 20);
    }
}

// Binding by step: attached once however often the step asks, gone when it no longer does.
TEST(AidesEcran, HandlerBoundByStepIsAttachedOnceThenDetached)
{
    struct Compteur {
        void compter() {}
    } compteur;
    WidgetBench b(R"({ "name": "objet", "x": 100, "y": 100, "draw": [ { "rect": [0, 0, 30, 30] } ] })");
    auto* o = b.get("objet");
    auto presses = [o] {
        return std::count_if(o->attachments().begin(), o->attachments().end(),
                             [](const rt::Attachment& a) { return a.type == rt::Ev::Press; });
    };
    kit::brancherSi(true, *o, rt::Ev::Press, &compteur, &Compteur::compter);
    kit::brancherSi(true, *o, rt::Ev::Press, &compteur, &Compteur::compter);
    EXPECT_TRUE(o->has(rt::Ev::Press, &compteur, &Compteur::compter));
    EXPECT_EQ(presses(), 1);
    kit::brancherSi(false, *o, rt::Ev::Press, &compteur, &Compteur::compter);
    EXPECT_FALSE(o->has(rt::Ev::Press, &compteur, &Compteur::compter));
    EXPECT_EQ(presses(), 0);
}

}  // namespace
