/*
 * Plays pointer gestures on the triangle's hand and the panel's cursor, then compares where the
 * hand lands, which zone it chose and which frame the panel shows. Paire puts both widgets on one
 * bench host, and its helpers turn positions inside the triangle into presses, moves and releases
 * on the stage. Differences between the copies are held in tables. Serre swaps in a host with
 * overlapping zones, for drops where the hand can meet two of them.
 */
#include <gtest/gtest.h>

#include "kit/calcul_vitesse.h"
#include "kit/equa_triangle.h"
#include "widget_bench.h"

namespace {

// Gives the host's two placements, under the instance names that the paths in the accessors rely
// on. An empty triangle means the symbol made from copie, such as equaTriangle_TC404.
std::string paire(const std::string& copie, const std::string& triangle = "")
{
    return R"({ "symbol": ")" + (triangle.empty() ? "equaTriangle_" + copie : triangle) +
           R"(", "name": "triangle", "x": 100, "y": 100 },
              { "symbol": "calculVitesse_)" + copie + R"(", "name": "clipExplication", "x": 700, "y": 60 })";
}

struct Paire : WidgetBench {
    explicit Paire(const std::string& copie, const std::string& triangle = "") : WidgetBench(paire(copie, triangle))
    {
        panneau()->gotoAndStop(1);  // as every host's set-up does
    }
    kit::EquaTriangle* triangle() const { return get<kit::EquaTriangle>("triangle"); }
    kit::CalculVitesse* panneau() const { return get<kit::CalculVitesse>("clipExplication"); }
    rt::DisplayObject* main() const { return get("triangle.mainGlisse"); }
    rt::DisplayObject* curseur() const { return get("clipExplication.curseur"); }

    // Drags the hand so that its own position lands on (x, y) of the triangle, and lets go over it.
    void poserMain(double x, double y)
    {
        // The pointer moves by the distance the hand still has to go, so the triangle's place on
        // the stage does not matter: from (140, 25) to (170, 0) that is 30 right and 25 up.
        rt::Point p = centre("triangle.mainGlisse");
        press(p);
        over({p.x + x - main()->x(), p.y + y - main()->y()});
        // The centre is read again after the move, so that the release falls on the hand even
        // where its area stopped it short.
        release(centre("triangle.mainGlisse"));
    }
    void montrerGroupe(int zone)
    {
        auto* z = get("triangle.zone" + std::to_string(zone));
        poserMain(z->x(), z->y());
    }
    // Drags the cursor by dy and leaves it pressed.
    void tirerCurseur(double dy)
    {
        rt::Point p = centre("clipExplication.curseur");
        press(p);
        over({p.x, p.y + dy});
    }
    void lacher() { release(h.stage.pointer()); }
};

// groupes holds the panel frame for zones 1 to 3 at index zone - 1; curseurRemisSiAucune tells
// whether a drop on no zone also puts the cursor back to 48.
struct Copie {
    const char* nom;
    int groupes[3];
    bool curseurRemisSiAucune;
};

const Copie kCopies[] = {
    {"TC404", {2, 6, 10}, false},
    {"TP305", {2, 6, 10}, true},
    {"TP410", {10, 2, 14}, true},
};

TEST(Triangle, StartsAtHomeWithNothingChosen)
{
    for (const auto& c : kCopies) {
        Paire b(c.nom);
        EXPECT_EQ(b.triangle()->grandeur, 0u) << c.nom;
        EXPECT_DOUBLE_EQ(b.main()->x(), 140) << c.nom;
        EXPECT_DOUBLE_EQ(b.main()->y(), 25) << c.nom;
        EXPECT_TRUE(b.main()->handCursor()) << c.nom;
    }
}

TEST(Triangle, DropOnEachZoneSnapsAndOpensThatGroupWithTheCursorAtTheTop)
{
    for (const auto& c : kCopies)
        for (int zone = 1; zone <= 3; ++zone) {
            Paire b(c.nom);
            // The cursor is moved off 48 first; otherwise the later check that it is at the top
            // would pass without a reset.
            b.montrerGroupe(1);
            b.tirerCurseur(50);
            b.lacher();
            ASSERT_NE(b.curseur()->y(), 48) << c.nom;
            b.montrerGroupe(zone);
            auto* z = b.get("triangle.zone" + std::to_string(zone));
            EXPECT_EQ(b.triangle()->grandeur, unsigned(zone)) << c.nom << " zone " << zone;
            EXPECT_DOUBLE_EQ(b.main()->x(), z->x()) << c.nom;
            EXPECT_DOUBLE_EQ(b.main()->y(), z->y()) << c.nom;
            EXPECT_EQ(b.panneau()->currentFrame(), c.groupes[zone - 1]) << c.nom << " zone " << zone;
            EXPECT_DOUBLE_EQ(b.curseur()->y(), 48) << c.nom << " zone " << zone;
            EXPECT_TRUE(b.curseur()->visible()) << c.nom;
            EXPECT_TRUE(b.get("clipExplication.expliCurseur")->visible()) << c.nom;
        }
}

TEST(Triangle, DropOnNoZoneGoesHomeAndIdlesThePanel)
{
    for (const auto& c : kCopies) {
        Paire b(c.nom);
        b.montrerGroupe(2);
        b.tirerCurseur(40);
        b.lacher();
        // (170, 0) is within the hand's area of 180 by 100, so the hand really gets there and it
        // is the lack of a zone that sends it home.
        b.poserMain(170, 0);
        EXPECT_EQ(b.triangle()->grandeur, 0u) << c.nom;
        EXPECT_DOUBLE_EQ(b.main()->x(), 140) << c.nom;
        EXPECT_DOUBLE_EQ(b.main()->y(), 25) << c.nom;
        EXPECT_EQ(b.panneau()->currentFrame(), 1) << c.nom;
        // The cursor went down 40 from 48, so a copy that leaves it alone shows 88.
        EXPECT_DOUBLE_EQ(b.curseur()->y(), c.curseurRemisSiAucune ? 48 : 88) << c.nom;
    }
}

TEST(Triangle, HandNeverLeavesItsArea)
{
    Paire b("TC404");
    rt::Point p = b.centre("triangle.mainGlisse");
    b.press(p);
    for (rt::Point to : {rt::Point{p.x + 500, p.y + 500}, rt::Point{p.x - 500, p.y - 500}}) {
        b.over(to);
        EXPECT_GE(b.main()->x(), 0);
        EXPECT_LE(b.main()->x(), 180);
        EXPECT_GE(b.main()->y(), 0);
        EXPECT_LE(b.main()->y(), 100);
    }
}

TEST(Triangle, ReleaseAwayFromTheHandStillPutsItDown)
{
    Paire b("TP305");
    rt::Point p = b.centre("triangle.mainGlisse");
    b.press(p);
    rt::Point loin{p.x + 300, p.y};  // the hand stops at x 180, the pointer goes on
    b.over(loin);
    EXPECT_DOUBLE_EQ(b.main()->x(), 180);
    b.release(loin);
    EXPECT_FALSE(b.main()->isDragged());
    EXPECT_DOUBLE_EQ(b.main()->x(), 140);  // no zone there: home
    EXPECT_EQ(b.get<kit::EquaTriangle>("triangle")->grandeur, 0u);
    // Were the hand still held, this move would bring it to 140 + 300 - 340 = 100.
    b.over({loin.x - 340, loin.y});
    EXPECT_DOUBLE_EQ(b.main()->x(), 140);
}

TEST(Triangle, TP410PressIdlesThePanelAndKeepsGrandeurUntilTheRelease)
{
    Paire b("TP410");
    b.montrerGroupe(1);
    b.tirerCurseur(35);
    b.lacher();
    // Zone 1 opens frame 10 in this copy and the drag of 35 leads on to 12, so the press and the
    // release below each have a change to show.
    ASSERT_EQ(b.panneau()->currentFrame(), 12);
    b.press(b.centre("triangle.mainGlisse"));
    EXPECT_EQ(b.panneau()->currentFrame(), 1);
    EXPECT_EQ(b.triangle()->grandeur, 1u);
    b.release(b.centre("triangle.mainGlisse"));
    EXPECT_EQ(b.panneau()->currentFrame(), 10);
    EXPECT_DOUBLE_EQ(b.curseur()->y(), 48);
    EXPECT_EQ(b.triangle()->grandeur, 1u);
}

TEST(Triangle, PressOnTheHandLeavesTheOtherPanelsAlone)
{
    for (const char* copie : {"TC404", "TP305"}) {
        Paire b(copie);
        b.montrerGroupe(2);
        b.press(b.centre("triangle.mainGlisse"));
        EXPECT_EQ(b.panneau()->currentFrame(), 6) << copie;
    }
}

// Zones drawn so that the hand, once on zone 2, also covers zone 1.
std::string serre(const std::string& copie)
{
    return R"({ "symbols": {
      "hote": { "class": "HoteEssai", "placements": [
        { "symbol": "triangleSerre", "name": "triangle", "x": 100, "y": 100 },
        { "symbol": "calculVitesse_)" + copie + R"(", "name": "clipExplication", "x": 700, "y": 60 } ] },
      "triangleSerre": { "class": "equaTriangle_)" + copie + R"(", "placements": [
        { "name": "zone1", "x": 40, "y": 40, "draw": [ { "rect": [0, 0, 36, 36] } ] },
        { "name": "zone2", "x": 60, "y": 60, "draw": [ { "rect": [0, 0, 36, 36] } ] },
        { "name": "zone3", "x": 0, "y": 80, "draw": [ { "rect": [0, 0, 36, 36] } ] },
        { "name": "mainGlisse", "symbol": "mainGlisse" } ] } } })";
}

struct Serre : Paire {
    explicit Serre(const std::string& copie) : Paire(copie)
    {
        // Symbols that the text names but does not define, such as mainGlisse, come from kitLib.
        auto res = rt::Library::fromText(serre(copie), ".", kitLib, classes);
        for (const auto& e : res.errors) ADD_FAILURE() << e;
        lib = res.library;
        // Paire has already placed its ordinary host, which has to go. get() looks through hote,
        // so panneau() below reaches the new panel, which needs its own gotoAndStop(1).
        hote->removeFromParent();
        hote = h.place<HoteEssai>(lib, "hote");
        panneau()->gotoAndStop(1);
    }
};

TEST(Triangle, HandOverTwoZonesLandsOnTheFirst)
{
    for (const char* copie : {"TC404", "TP305", "TP410"}) {
        Serre b(copie);
        b.poserMain(50, 50);  // meets zone 1 and zone 2
        EXPECT_EQ(b.triangle()->grandeur, 1u) << copie;
        EXPECT_DOUBLE_EQ(b.main()->x(), 40) << copie;
    }
}

TEST(Triangle, ThreePassesCarryADropOnZoneTwoOverToZoneOne)
{
    // TC404 and TP305 end on zone 1, TP410 stays on zone 2. Frame 2 is expected of all three,
    // being zone 1's group in the first two and zone 2's in TP410, so grandeur and x are what tell
    // the outcomes apart.
    struct Cas {
        const char* copie;
        unsigned grandeur;
        int frame;
        double x;
    } cas[] = {{"TC404", 1, 2, 40}, {"TP305", 1, 2, 40}, {"TP410", 2, 2, 60}};
    for (const auto& c : cas) {
        Serre b(c.copie);
        b.poserMain(85, 85);  // meets zone 2 alone; at zone 2's place the hand meets zone 1
        EXPECT_EQ(b.triangle()->grandeur, c.grandeur) << c.copie;
        EXPECT_EQ(b.panneau()->currentFrame(), c.frame) << c.copie;
        EXPECT_DOUBLE_EQ(b.main()->x(), c.x) << c.copie;
    }
}

}  // namespace
