/*
 * Drives the two warning panels, `Avertissement_TC509` and `Avertissement_TC504`, with a simulated
 * pointer on a small host. Hovering either button enlarges it and writes its caption into
 * `etiquette`; clicking closes the panel or moves the host on. The outcome is read from what the
 * panel shares with the rest of the bench: the `barreMenu` buttons and the host's `etape`,
 * `currentFrame()` and `detachees`. The TC509 tests follow a step number, the TC504 tests a change
 * of frame.
 */
#include <gtest/gtest.h>

#include "kit/avertissement.h"
#include "platform/core/text_field.h"
#include "widget_bench.h"

namespace {

// A bench of the TC504 kind: objects stacked by code, a per-tick update, a question screen next.
const char* kBanc = R"(
  { "frames": 1, "symbol": "Avertissement_TC504", "name": "avertissement", "x": 40, "y": 198 },
  { "frames": [1, 2], "name": "barreMenu", "symbol": "barreEssai" },
  { "frames": 1, "name": "becher", "draw": [ { "rect": [0, 0, 10, 10], "fill": "#000000" } ] },
  { "frames": 1, "name": "supportG", "draw": [ { "rect": [0, 0, 10, 10], "fill": "#000000" } ] },
  { "frames": 1, "name": "tub1", "draw": [ { "rect": [0, 0, 10, 10], "fill": "#000000" } ] },
  { "frames": 1, "name": "tub2", "draw": [ { "rect": [0, 0, 10, 10], "fill": "#000000" } ] },
  { "frames": 1, "name": "tub3", "draw": [ { "rect": [0, 0, 10, 10], "fill": "#000000" } ] },
  { "frames": 1, "name": "tub4", "draw": [ { "rect": [0, 0, 10, 10], "fill": "#000000" } ] })";

// Paths passed to `bouton` are relative to the panel, so the placements must name it
// `avertissement`.
struct Panneau : WidgetBench {
    explicit Panneau(const std::string& placements) : WidgetBench(placements, 2) {}
    rt::DisplayObject* bouton(const std::string& nom) const { return get("avertissement." + nom); }
    std::string legende() const { return get<rt::TextField>("avertissement.etiquette")->text(); }
};

TEST(Avertissement, HoverDoublesTheButtonFromBtSuitesRestScaleAndNamesIt)
{
    Panneau b(R"({ "symbol": "Avertissement_TC509", "name": "avertissement", "x": 50, "y": 220 })");
    auto* p = b.get<kit::Avertissement>("avertissement");
    // A `btRetour` that doubled its own scale would reach 1 on hover; the loop below expects twice
    // `echX` instead.
    b.bouton("btRetour")->setScale(0.5);  // the rest scale is btSuite's whatever btRetour has
    EXPECT_EQ(b.legende(), "");
    EXPECT_FALSE(b.get("avertissement.etiquette")->mouseEnabled());
    struct Cas {
        const char* bouton;
        const char* texte;
    } cas[] = {{"btSuite", "Poursuivre quand même"}, {"btRetour", "Revenir aux mesures"}};
    for (const auto& c : cas) {
        b.over(b.centre(std::string("avertissement.") + c.bouton));
        EXPECT_EQ(b.legende(), c.texte);
        EXPECT_DOUBLE_EQ(b.bouton(c.bouton)->scaleX(), 2 * p->echX) << c.bouton;
        EXPECT_DOUBLE_EQ(b.bouton(c.bouton)->scaleY(), 2 * p->echY) << c.bouton;
        // The corner lies off the panel, so this is the pointer leaving: the caption empties and
        // the scale drops to `echX`, for `btRetour` too, which had started at 0.5.
        b.over({5, 5});
        EXPECT_EQ(b.legende(), "");
        EXPECT_DOUBLE_EQ(b.bouton(c.bouton)->scaleX(), p->echX) << c.bouton;
    }
}

TEST(Avertissement, TC509ReturnBringsBackTheQuestionsButton)
{
    Panneau b(R"({ "symbol": "Avertissement_TC509", "name": "avertissement", "x": 50, "y": 220 },
                 { "name": "barreMenu", "symbol": "barreEssai" })");
    // Hidden first, so that finding it visible after the click proves the panel brought it back.
    b.get("barreMenu.btQuestions")->setVisible(false);
    b.click("avertissement.btRetour");
    EXPECT_FALSE(b.get("avertissement")->visible());
    EXPECT_FALSE(b.get("barreMenu.btVerif")->visible());
    EXPECT_TRUE(b.get("barreMenu.btQuestions")->visible());
    EXPECT_EQ(b.hote->etape, 0);
}

TEST(Avertissement, TC509GoOnAnywayAsksTheQuestions)
{
    Panneau b(R"({ "symbol": "Avertissement_TC509", "name": "avertissement", "x": 50, "y": 220 },
                 { "name": "barreMenu", "symbol": "barreEssai" })");
    // Step 3 differs from the expected 8, so the check below can't pass on a value left untouched.
    b.hote->etape = 3;
    b.click("avertissement.btSuite");
    EXPECT_FALSE(b.get("avertissement")->visible());
    EXPECT_EQ(b.hote->etape, 8);
    EXPECT_TRUE(b.get("barreMenu.btVerif")->visible());
}

TEST(Avertissement, TC504GoOnAnywayLeavesTheBenchForTheQuestionsAtOnce)
{
    Panneau b(kBanc);
    for (const char* nom : {"becher", "supportG", "tub1", "tub2", "tub3", "tub4"})
        b.hote->setChildIndex(b.get(nom), 0);  // stacked by code: frame changes keep them
    // Both `cac` clips stand on frame 2 before the click; the panel must still go straight to the
    // questions.
    b.get<rt::Clip>("avertissement.cac1")->gotoAndStop(2);
    b.get<rt::Clip>("avertissement.cac2")->gotoAndStop(2);
    b.click("avertissement.btSuite");
    EXPECT_EQ(b.hote->currentFrame(), 2);
    // Counts the entries into frame 2: a second jump to it would make this 2.
    EXPECT_EQ(b.hote->entreesImg2, 1);
    EXPECT_EQ(b.hote->detachees, std::vector<std::string>{"actualiserImg10"});
    // Being restacked by code, these six would outlive the frame change, so their absence shows
    // they were taken off explicitly. `get` gives null for a name that is gone.
    for (const char* nom : {"becher", "supportG", "tub1", "tub2", "tub3", "tub4"}) EXPECT_FALSE(b.get(nom)) << nom;
    EXPECT_FALSE(b.get("avertissement"));
}

TEST(Avertissement, TC504ReturnOnlyHidesThePanel)
{
    Panneau b(kBanc);
    b.click("avertissement.btRetour");
    EXPECT_FALSE(b.get("avertissement")->visible());
    EXPECT_TRUE(b.get("barreMenu.btQuestions")->visible());
    // Unlike `btSuite`, the return leaves the update attached and the host on frame 1, so the
    // bench carries on.
    EXPECT_TRUE(b.hote->detachees.empty());
    EXPECT_EQ(b.hote->currentFrame(), 1);
}

}  // namespace
