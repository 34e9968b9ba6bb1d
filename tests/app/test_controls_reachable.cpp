/*
 * Builds small screens from placement text and compares what unreachableControls reports, word for
 * word. problemsOf does the work for each test: it makes the screen, presses one control if asked,
 * then collects the messages. Those expected name the control and, when something else takes the
 * press, that object and the point pressed.
 */
#include <gtest/gtest.h>

#include "../kit/test_shell_bench.h"
#include "app/controls.h"

namespace {

// The screen's problems once `pressFirst` (if any) has been pressed, as a pupil opens a keypad.
std::vector<std::string> problemsOf(const std::string& placements, const std::string& symbols = "",
                                    const std::string& pressFirst = "")
{
    // `symbols` goes in front of the screen's own entry, so text passed there must end with a
    // comma.
    BancKit b(symbols + R"("ecran": { "placements": [ )" + placements + " ] }", "ecran");
    if (!pressFirst.empty()) {
        b.cliquer(pressFirst);
        b.tick(2);
    }
    return unreachableControls(b.h.stage, {b.hote.get()});
}

// An 80 x 24 field whose middle is at (x + 40, 112): for x = 100 that is the (140, 112) of the
// expected messages.
std::string champ(int x) { return R"({ "field": { "name": "reponse", "box": [)" + std::to_string(x) + R"(, 100, 80, 24], "editable": true, "size": 14 } })"; }

// Placed at (50, 80), the panel spans x 50 to 250 and y 80 to 180, which holds the whole field at
// x = 100.
const std::string kPanneau = R"("panneau": { "placements": [ { "draw": [ { "rect": [0, 0, 200, 100], "fill": "#dddddd" } ] } ] },)";

TEST(ControlsReachable, EachControlAPressAtItsMiddleDoesNotReach)
{
    struct Cas {
        std::string placements;
        std::vector<std::string> problems;
        std::string why;
    };
    // The stage is 800 wide, so a field at 760 shows its first 40 px and one at 900 none. The 60
    // px blot ends at x = 150: it hides the middle of the field but leaves 150 to 180 to press.
    const Cas cas[] = {
        {champ(100) + R"(, { "symbol": "clavierNumVirtuel2", "name": "clavier", "x": 300, "y": 200 })", {}, "nothing over them"},
        {champ(760), {}, "half off the stage, pressed on its shown half"},
        {champ(900), {"reponse has no visible point"}, "wholly off the stage"},
        {champ(100) + R"(, { "symbol": "panneau", "name": "panneau", "x": 50, "y": 80 })",
         {"reponse covered by panneau at (140, 112)"}, "an opaque panel takes the press"},
        {champ(100) + R"(, { "name": "tache", "mouse": false, "draw": [ { "rect": [90, 90, 100, 40], "fill": "#000000" } ] })",
         {"reponse covered by tache at (140, 112)"}, "a drawing hides it and lets the press through to what lies under"},
        {champ(100) + R"(, { "name": "tache", "draw": [ { "rect": [90, 90, 60, 40], "fill": "#000000" } ] })", {},
         "half hidden, it still takes a press where it shows"},
        {champ(100) + R"(, { "symbol": "panneau", "name": "dessus", "x": 50, "y": 80, "overlay": true })", {},
         "what the artwork flags is meant to cover it, as the top of a pile"},
        {champ(100) + R"(, { "symbol": "Avertissement_TC509", "name": "avertissement", "x": 50, "y": 220 })", {},
         "a modal panel's veil holds presses back on purpose"},
    };
    for (const auto& c : cas) EXPECT_EQ(problemsOf(c.placements, kPanneau), c.problems) << c.why;
}

TEST(ControlsReachable, AKeyUnderABarButtonIsNamedWithWhatTakesThePress)
{
    // The keypad's toucheOpen is pressed first, and the keys are then checked where they meet the
    // bar placed at y = 550.
    auto got = problemsOf(R"({ "symbol": "clavierNumVirtuel2", "name": "clavier", "x": 600, "y": 450 },)"
                          R"({ "symbol": "barreNavigation", "name": "barreMenu", "y": 550 })",
                          "", "clavier.toucheOpen");
    EXPECT_EQ(got, (std::vector<std::string>{"clavier.touche1 covered by barreMenu.btVerif at (672, 572)",
                                             "clavier.touche2 covered by barreMenu.btSuite at (722, 572)",
                                             "clavier.touche3 covered by barreMenu.btFin at (772, 572)",
                                             "clavier.toucheR covered by barreMenu at (800, 572)"}))
        << "the keys past the stage's right edge are pressed on their shown sliver, the bar's own back included";
}

TEST(ControlsReachable, AnOpenListsRowsPastTheStageHaveNoVisiblePoint)
{
    std::string items;
    for (int i = 0; i < 20; ++i) items += std::string(i ? ", " : "") + "\"" + std::to_string(i) + "\"";
    auto got = problemsOf(R"({ "list": { "name": "choix", "x": 100, "y": 300, "width": 80, "rows": 20, "items": [)" +
                              items + R"(] } })",
                          "", "choix");
    std::vector<std::string> want;
    // The list starts at y = 300, and rows 0 to 12 still show above the stage's bottom at 600; the
    // seven from 13 to 19 do not.
    for (int row = 13; row < 20; ++row) want.push_back("choix row " + std::to_string(row) + " has no visible point");
    EXPECT_EQ(got, want);
}

}  // namespace
