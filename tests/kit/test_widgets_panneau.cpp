/*
 * Tests the pair formed by a triangle and its explanation panel. Dropping the triangle's hand on a
 * zone picks a group of four frames in the panel, and the height of the panel's cursor picks one
 * frame of the four. The tests go through the pointer, so a zone has to be chosen before the
 * cursor is moved. They also check that a drag ends wherever the button is lifted and that the
 * panel takes its release handler off the stage.
 */
#include <gtest/gtest.h>

#include "kit/calcul_vitesse.h"
#include "kit/equa_triangle.h"
#include "widget_bench.h"

namespace {

// Builds both widgets for the same lab, named by `copie`, and sends the panel to frame 1, its idle
// frame, before a test begins.
struct Panneau : WidgetBench {
    explicit Panneau(const std::string& copie)
        : WidgetBench(R"({ "symbol": "equaTriangle_)" + copie + R"(", "name": "triangle", "x": 100, "y": 100 },
                         { "symbol": "calculVitesse_)" + copie + R"(", "name": "clipExplication", "x": 700, "y": 60 })")
    {
        panneau()->gotoAndStop(1);
    }
    kit::CalculVitesse* panneau() const { return get<kit::CalculVitesse>("clipExplication"); }
    rt::DisplayObject* curseur() const { return get("clipExplication.curseur"); }
    rt::DisplayObject* main() const { return get("triangle.mainGlisse"); }

    // Drags the hand onto a zone and drops it. The pointer moves by the difference between the two
    // positions, which works because hand and zone share the triangle as parent; the point where
    // the hand was gripped cancels out.
    void choisirZone(int zone)
    {
        auto* z = get("triangle.zone" + std::to_string(zone));
        rt::Point p = centre("triangle.mainGlisse");
        press(p);
        over({p.x + z->x() - main()->x(), p.y + z->y() - main()->y()});
        release(h.stage.pointer());
    }
    // Presses the cursor and moves the pointer, with it, until the cursor stands at y.
    void amenerCurseur(double y)
    {
        // A cursor at 48 asked to go to 108 moves the pointer down by 60. The button stays down,
        // so a test can go on dragging and must do the release itself.
        rt::Point p = centre("clipExplication.curseur");
        press(p);
        over({p.x, p.y + y - curseur()->y()});
    }
    // Names the stage handler by panel and method, the pair under which the panel attaches it, so
    // `has` can tell whether a drag is still listening for its release.
    rt::HandlerKey cleRelachement() const
    {
        return rt::HandlerKey::ofMember(panneau(), &kit::CalculVitesse::arreterCurseur);
    }
};

TEST(Panneau, ViewBandsAndTheirEdges)
{
    struct Cas {
        double y;
        int vue;
    } cas[] = {{48, 0}, {57.9, 0}, {58, -1}, {58.1, 1}, {68, 1}, {77.9, 1}, {78, -1}, {78.1, 2},
               {97.9, 2}, {98, -1}, {98.1, 3}, {108, 3}};
    for (const auto& c : cas) EXPECT_EQ(kit::CalculVitesse::vuePourOrdonnee(c.y), c.vue) << c.y;
}

TEST(Panneau, CursorPicksTheViewOfTheChosenGroup)
{
    // `base` is the group's first frame, and the frame shown is `base` plus the view from 0 to 3.
    // For TC404, zone 2 has base 6, so a cursor at 108 shows frame 9. TP410 orders its groups
    // differently: zone 1 starts at 10 and zone 2 at 2.
    struct Cas {
        const char* copie;
        int zone;
        int base;
    } cas[] = {{"TC404", 1, 2}, {"TC404", 2, 6}, {"TC404", 3, 10}, {"TP305", 3, 10},
               {"TP410", 1, 10}, {"TP410", 2, 2}, {"TP410", 3, 14}};
    for (const auto& c : cas) {
        Panneau b(c.copie);
        b.choisirZone(c.zone);
        b.amenerCurseur(108);
        EXPECT_EQ(b.panneau()->currentFrame(), c.base + 3) << c.copie << " " << c.zone;
        b.over({b.h.stage.pointer().x, b.h.stage.pointer().y - 30});
        EXPECT_DOUBLE_EQ(b.curseur()->y(), 78);
        EXPECT_EQ(b.panneau()->currentFrame(), c.base + 3) << "78 is an edge";
        // One unit further the cursor stands at 77, in band 1. View 2 was jumped over in the
        // 30-unit move, so the frame goes from `base + 3` straight to `base + 1`.
        b.over({b.h.stage.pointer().x, b.h.stage.pointer().y - 1});
        EXPECT_EQ(b.panneau()->currentFrame(), c.base + 1) << c.copie << " " << c.zone;
        b.over({b.h.stage.pointer().x, b.h.stage.pointer().y - 29});
        EXPECT_DOUBLE_EQ(b.curseur()->y(), 48);
        EXPECT_EQ(b.panneau()->currentFrame(), c.base) << c.copie << " " << c.zone;
        b.release(b.h.stage.pointer());
        EXPECT_EQ(b.panneau()->currentFrame(), c.base);
    }
}

TEST(Panneau, EdgesLeaveTheViewAsItWas)
{
    // For 58, the cursor goes to 57.5 (view 0), then 58 (no change), then 58.5 (view 1, one frame
    // on). Halves are exact in binary, so the cursor lands right on the edge.
    for (double edge : {58.0, 78.0, 98.0}) {
        Panneau b("TP305");
        b.choisirZone(1);
        b.amenerCurseur(edge - 0.5);
        int avant = b.panneau()->currentFrame();
        b.over({b.h.stage.pointer().x, b.h.stage.pointer().y + 0.5});
        ASSERT_DOUBLE_EQ(b.curseur()->y(), edge);
        EXPECT_EQ(b.panneau()->currentFrame(), avant) << edge;
        b.over({b.h.stage.pointer().x, b.h.stage.pointer().y + 0.5});
        EXPECT_EQ(b.panneau()->currentFrame(), avant + 1) << edge;
    }
}

TEST(Panneau, CursorStaysOnItsTrackAndWhereItIsReleased)
{
    Panneau b("TC404");
    b.choisirZone(2);
    rt::Point p = b.centre("clipExplication.curseur");
    b.press(p);
    // The 6 units sideways are dropped and the 25 downwards kept, taking the cursor from 48 to 73.
    // That is view 1 of the group starting at 6, hence frame 7 below.
    b.over({p.x + 6, p.y + 25});
    EXPECT_DOUBLE_EQ(b.curseur()->x(), -290);
    EXPECT_DOUBLE_EQ(b.curseur()->y(), 73);
    b.release(b.h.stage.pointer());
    EXPECT_DOUBLE_EQ(b.curseur()->y(), 73);  // never snapped
    EXPECT_EQ(b.panneau()->currentFrame(), 7);
}

TEST(Panneau, ReleaseAnywhereEndsTheCursorDragAndDetachesItsStageHandler)
{
    Panneau b("TP410");
    b.choisirZone(2);
    b.amenerCurseur(90);
    // Checked in mid-drag, so that its absence after the release means it was detached, not that
    // it had never been attached.
    EXPECT_TRUE(b.h.stage.has(rt::Ev::Release, b.cleRelachement()));
    rt::Point loin{20, b.h.stage.pointer().y};  // far left: the cursor stays on its track
    b.over(loin);
    b.release(loin);
    EXPECT_FALSE(b.curseur()->isDragged());
    EXPECT_FALSE(b.h.stage.has(rt::Ev::Release, b.cleRelachement()));
    EXPECT_DOUBLE_EQ(b.curseur()->y(), 90);
}

TEST(Panneau, AHandReleasedAwayIsPutDownAndLeavesTheCursorAlone)
{
    Panneau b("TC404");
    b.choisirZone(1);
    b.amenerCurseur(70);
    // The cursor's drag must be over before the hand is pressed, or the two drags would mix.
    b.release(b.h.stage.pointer());
    double y = b.curseur()->y();
    rt::Point p = b.centre("triangle.mainGlisse");
    b.press(p);
    rt::Point loin{p.x + 400, p.y + 400};
    b.over(loin);
    b.release(loin);
    EXPECT_FALSE(b.main()->isDragged());
    // Dropped 400 units away from its start, the hand meets no zone, and `grandeur` reads 0.
    EXPECT_EQ(b.get<kit::EquaTriangle>("triangle")->grandeur, 0u);
    EXPECT_DOUBLE_EQ(b.curseur()->y(), y);
}

TEST(Panneau, TC404IdleFrameIgnoresTheCursor)
{
    Panneau b("TC404");
    b.choisirZone(3);
    b.amenerCurseur(100);
    b.release(b.h.stage.pointer());
    b.panneau()->gotoAndStop(1);
    ASSERT_TRUE(b.curseur()->visible());  // the TC404 panel leaves it shown
    rt::Point p = b.centre("clipExplication.curseur");
    // Moves off by one unit and back, so the pointer travels over a visible cursor on the idle
    // frame; a panel still following it would leave frame 1.
    b.over({p.x, p.y - 1});
    b.over(p);
    EXPECT_EQ(b.panneau()->currentFrame(), 1);
}

TEST(Panneau, OtherIdleFramesHideTheCursorAndHint)
{
    for (const char* copie : {"TP305", "TP410"}) {
        Panneau b(copie);
        EXPECT_FALSE(b.curseur()->visible()) << copie;
        EXPECT_FALSE(b.get("clipExplication.expliCurseur")->visible()) << copie;
        b.choisirZone(1);
        EXPECT_TRUE(b.curseur()->visible()) << copie;
        // Leaves the idle frame and comes back, since the hiding has to happen at each return to
        // it and not just when the panel is built.
        b.panneau()->gotoAndStop(2);
        b.panneau()->gotoAndStop(1);
        EXPECT_FALSE(b.curseur()->visible()) << copie;
    }
}

TEST(Panneau, PanelLeftInMidDragLeavesNoHandlerBehind)
{
    Panneau b("TP305");
    b.choisirZone(1);
    b.amenerCurseur(60);
    // Taken before the removal, because afterwards the panel can no longer be looked up by its
    // path.
    auto cle = b.cleRelachement();
    b.get("clipExplication")->removeFromParent();
    EXPECT_FALSE(b.h.stage.has(rt::Ev::Release, cle));
    // Lifts the button with the panel already gone, finishing the interrupted gesture.
    b.release(b.h.stage.pointer());
}

}  // namespace
