/*
 * Builds small screens from placement text and compares the messages of layoutProblems with those
 * expected. The tests cover texts cut by their box, keypads off the stage or over the bar's
 * buttons, and texts hidden by drawings. Expected pixel figures follow from the fixed character
 * and line sizes given below, so changing the text size or a box changes the messages too.
 */
#include <gtest/gtest.h>

#include "../kit/test_shell_bench.h"
#include "app/layout_check.h"
#include "platform/core/text_field.h"

namespace {

// The headless measurer gives 0.6 x size per character and 1.2 x size per line: at size 10,
// 6 px a character, 12 px a line, and a box holds its width less 4 px of gutter.
std::vector<std::string> problemsOf(const std::string& placements, const std::string& symbols = "")
{
    BancKit b(symbols + R"("ecran": { "placements": [ )" + placements + " ] }", "ecran");
    return layoutProblems(b.h.stage, {b.hote.get()});
}

std::string text(const std::string& name, const std::string& words, const std::string& box, const std::string& more = "")
{
    // `more` lands inside the field's own braces after the size, so it must begin with a comma.
    return R"({ "field": { "name": ")" + name + R"(", "value": ")" + words + R"(", "box": )" + box +
           R"(, "size": 10)" + more + " } }";
}

TEST(LayoutCheck, TextsThatFitAndWhatIsMeantToCoverAreClean)
{
    // Both texts fit: 7 characters take 42 px of 56, and the two lines of 9 take 54 px of 66. The
    // \\n reaches the placement text as a backslash and an n, to be read there as a line break.
    const std::string placements =
        text("consigne", "Bonjour", "[10, 10, 60, 20]") + "," +
        text("deux", "Une ligne\\nUne autre", "[10, 40, 70, 28]", R"(, "multiline": true)") + "," +
        R"({ "name": "cadre", "draw": [ { "rect": [5, 5, 80, 70], "stroke": "#000000" } ] },)"
        R"({ "name": "voile", "draw": [ { "rect": [0, 0, 100, 30], "fill": "#ffffff40" } ] },)"
        R"({ "name": "fondModal", "overlay": true, "draw": [ { "rect": [0, 0, 800, 600], "fill": "#000000" } ] },)"
        R"({ "symbol": "clavierNumVirtuel2", "name": "clavier", "x": 600, "y": 40 })";
    EXPECT_EQ(problemsOf(placements), std::vector<std::string>{})
        << "a frame's outline, a translucent veil and a marked overlay cover nothing";
}

TEST(LayoutCheck, NamesEachCutTextOrListEntry)
{
    struct Cas {
        std::string placement;
        std::string problem;  // "" for none
    };
    // A text's height is 12 px a line plus 2, so one line needs 14 px and three need 38, and a box
    // of 28 shows two. The 21 characters of the first title make 126 px, and the 29 of the wrapped
    // one 174 px, counted as three lines of 60. A list 80 wide leaves 56 px to its entry. An
    // editable field and the target of a scrollbar may hold more than they show.
    const Cas cas[] = {
        {text("titre", "Bonjour tout le monde", "[0, 0, 60, 20]"), "titre cut: 126 px of text in 56 px"},
        {text("titre", "Bonjour", "[0, 0, 60, 12]"), "titre cut: 0 of 1 line(s) shown, 14 px of text in 12 px"},
        {text("consigne", "un deux trois quatre cinq six", "[0, 0, 64, 28]", R"(, "multiline": true, "wrap": true)"),
         "consigne cut: 2 of 3 line(s) shown, 38 px of text in 28 px"},
        {text("consigne", "Anticonstitutionnel", "[0, 0, 64, 60]", R"(, "multiline": true, "wrap": true)"),
         "consigne cut: \"Anticonstitutionnel\" is 114 px wide in 60 px"},
        {text("reponse", "12345678901234567890", "[0, 0, 40, 20]", R"(, "editable": true)"), ""},
        {text("long", "a\\nb\\nc\\nd", "[0, 0, 40, 20]", R"(, "multiline": true)") +
             R"(, { "scrollbar": { "name": "defile", "target": "long", "x": 40, "height": 20 } })",
         ""},
        {R"({ "list": { "name": "choix", "width": 80, "items": ["Des distances différentes"], "size": 10 } })",
         "choix chosen entry \"Des distances différentes\" cut: 150 px in 56 px"},
        {R"({ "list": { "name": "choix", "width": 80, "prompt": "choisir", "items": ["oui"], "size": 10 } })", ""},
    };
    for (const auto& c : cas) {
        auto got = problemsOf(c.placement);
        std::vector<std::string> want;
        // An empty problem stands for an empty list, not for a list holding an empty message.
        if (!c.problem.empty()) want.push_back(c.problem);
        EXPECT_EQ(got, want) << c.placement;
    }
}

TEST(LayoutCheck, PanelsStayOnTheStageAndOffTheBarButtons)
{
    auto off = problemsOf(R"({ "symbol": "clavierNumVirtuel2", "name": "clavier", "x": 760, "y": 100 })");
    // Stops the test unless there is exactly one message, as off[0] is read next.
    ASSERT_EQ(off.size(), 1u);
    // rfind from position 0 matches only at the start, so the figures that end the message are
    // left open.
    EXPECT_EQ(off[0].rfind("clavier keypad not wholly on the stage: ", 0), 0u) << off[0];

    auto under = problemsOf(R"({ "symbol": "barreNavigation", "name": "barreMenu", "y": 550 },)"
                            R"({ "symbol": "clavierNumVirtuel2", "name": "clavier", "x": 600, "y": 520 })");
    // Looks for this one message among the others, since the keypad may meet more than one button.
    EXPECT_NE(std::find(under.begin(), under.end(), "clavier keypad over the bar's button barreMenu.btVerif"), under.end())
        << testing::PrintToString(under);
}

TEST(LayoutCheck, ATextUnderAnOpaqueObjectIsCovered)
{
    // The line stands at x = 250, 50 px left of the text that starts at 300, while the ellipse
    // reaches into the field spanning 100 to 160.
    auto got = problemsOf(text("etiquette", "Nitrate", "[100, 100, 60, 20]") + "," +
                          R"({ "name": "flacon", "draw": [ { "ellipse": [150, 110, 20, 20], "fill": "#3366cc" } ] },)" +
                          text("legende", "Eau", "[300, 100, 60, 20]") + "," +
                          R"({ "name": "fleche", "draw": [ { "line": [250, 90, 250, 130], "stroke": "#000000" } ] })");
    EXPECT_EQ(got, std::vector<std::string>{"etiquette covered by flacon"})
        << "a line beside a text covers nothing";

    // The blot, x 10 to 30 and y 5 to 15, lies wholly within the title's box. The screen's own
    // text sits under the panel at the same place and must not be reported.
    const std::string panneau = R"("panneau": { "placements": [ )" + text("titre", "Attention", "[0, 0, 80, 20]") +
                                R"(, { "name": "tache", "draw": [ { "rect": [10, 5, 20, 10], "fill": "#000000" } ] } ] },)";
    got = problemsOf(text("consigne", "Clique", "[0, 0, 60, 20]") + R"(, { "symbol": "panneau", "name": "modal", "overlay": true })",
                     panneau);
    EXPECT_EQ(got, std::vector<std::string>{"modal.titre covered by modal.tache"})
        << "a marked panel covers what lies under it, not its own texts";
}

TEST(LayoutCheck, AModalPanelsVeilSpreadsOverTheBarOnPurpose)
{
    auto got = problemsOf(R"({ "symbol": "barreNavigation", "name": "barreMenu", "y": 550 },)"
                          R"({ "symbol": "Avertissement_TC509", "name": "avertissement", "x": 50, "y": 220, "overlay": true })");
    // Only messages about the bar or about covering fail the test; others may be present.
    for (const auto& p : got)
        EXPECT_EQ(p.find("over the bar"), std::string::npos) << p << ": the veil is left out of the panel's extent";
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& p) { return p.find("covered") != p.npos; }), 0)
        << testing::PrintToString(got);
}

TEST(LayoutCheck, ASlantedStrokeCoversOnlyAlongItself)
{
    const std::string diagonale = R"({ "name": "fleche", "draw": [ { "line": [0, 0, 200, 200], "stroke": "#000000" } ] })";
    // Where the text stands, x 150 to 190, the line runs at y 150 to 190, far below the text's 10
    // to 30.
    EXPECT_EQ(problemsOf(diagonale + "," + text("loin", "Eau", "[150, 10, 40, 20]")), std::vector<std::string>{})
        << "a text inside the line's bounding box but away from it";
    // This box spans 90 to 130 by 90 to 110, and the diagonal crosses it from (90, 90) to (110,
    // 110).
    EXPECT_EQ(problemsOf(text("pres", "Eau", "[90, 90, 40, 20]") + "," + diagonale),
              std::vector<std::string>{"pres covered by fleche"});
}

TEST(LayoutCheck, AMarkedPartOfAMarkedPanelCoversNothingOutsideItself)
{
    // The black part hides the left half of the text, 40 px of 80. It bears its own overlay mark,
    // unlike the blot in the panel tested above, so nothing is reported.
    const std::string graphe = R"("graphe": { "placements": [ )" + text("axe", "Volume", "[0, 0, 80, 20]") +
                               R"(, { "name": "crayon", "overlay": true, "draw": [ { "rect": [0, 0, 40, 20], "fill": "#000000" } ] } ] },)";
    EXPECT_EQ(problemsOf(R"({ "symbol": "graphe", "name": "graphique", "overlay": true })", graphe),
              std::vector<std::string>{});
}

}  // namespace
