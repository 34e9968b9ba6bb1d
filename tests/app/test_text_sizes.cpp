/*
 * Checks which texts smallTexts reports as drawn under 12 px high, on a whole stage or from one
 * part down. The helpers put together JSON for a screen named "ecran", BancKit builds it, and the
 * returned messages are compared in full. Heights are those seen on the stage, after the scales of
 * the enclosing clips.
 */
#include <gtest/gtest.h>

#include "../kit/test_shell_bench.h"
#include "app/text_sizes.h"

namespace {

// `symbols` goes in front of the screen's own entry, so when not empty it must end with a comma.
std::vector<std::string> problemsOf(const std::string& placements, const std::string& symbols = "")
{
    BancKit b(symbols + R"("ecran": { "placements": [ )" + placements + " ] }", "ecran");
    return smallTexts(b.h.stage, {b.hote.get()});
}

// `more` lands inside the field object after its size, so it has to begin with a comma. `words` is
// inserted as it is and must hold no quote or backslash.
std::string text(const std::string& words, int size, const std::string& more = "")
{
    return R"({ "field": { "name": "etiquette", "value": ")" + words + R"(", "box": [10, 10, 200, 40], "size": )" +
           std::to_string(size) + more + " } }";
}

TEST(TextSizes, TextsUnderTheLeastSizeOnTheStageAreNamedUnlessMarkedAsDecoration)
{
    const std::string cadran = R"("cadran": { "placements": [ )" + text("20m", 20) + " ] },";
    struct Cas {
        std::string placement;
        std::vector<std::string> problems;
    };
    // The dial's text is 20 px: a scale of 0.32 gives 6.4 and 0.5 gives 10, turned or not, while
    // scaleX alone leaves the height at 20. Exactly 12 passes. Decoration, hidden texts and blank
    // ones are left out.
    const Cas cas[] = {
        {text("Méthode 2", 10), {"etiquette text 10 px high, under 12 px"}},
        {text("Méthode 2", 12), {}},
        {R"({ "symbol": "cadran", "name": "calibre", "scale": 0.32 })", {"calibre.etiquette text 6.4 px high, under 12 px"}},
        {R"({ "symbol": "cadran", "name": "calibre", "scale": 0.5, "rotation": 90 })",
         {"calibre.etiquette text 10 px high, under 12 px"}},
        {R"({ "symbol": "cadran", "name": "calibre", "scaleX": 0.3 })", {}},
        {R"({ "symbol": "cadran", "name": "marque", "scale": 0.3, "decoration": true })", {}},
        {text("DIGITAL", 6, R"(, "decoration": true)"), {}},
        {text("caché", 6, R"(, "visible": false)"), {}},
        {text("  ", 6), {}},
    };
    for (const auto& c : cas) EXPECT_EQ(problemsOf(c.placement, cadran), c.problems) << c.placement;
}

TEST(TextSizes, APartIsCheckedAloneAndLeftOutWhenItsClipsHideIt)
{
    BancKit b(R"("cadran": { "placements": [ )" + text("20m", 6) + R"( ] },)"
              R"("ecran": { "placements": [ { "symbol": "cadran", "name": "a" }, { "symbol": "cadran", "name": "b", "scale": 2 },)"
              R"({ "symbol": "cadran", "name": "c", "decoration": true } ] })", "ecran");
    // 6 px at scale 2 makes 12, just enough: the scale of the part where the check starts is
    // counted.
    EXPECT_EQ(smallTexts(*b.get("b"), {b.hote.get()}), std::vector<std::string>{}) << "its own scale counts";
    EXPECT_EQ(smallTexts(*b.get("a"), {b.hote.get()}), std::vector<std::string>{"a.etiquette text 6 px high, under 12 px"});
    // The check starts below the clip marked as decoration, yet the mark above still exempts the
    // text.
    EXPECT_EQ(smallTexts(*b.get("c.etiquette"), {b.hote.get()}), std::vector<std::string>{}) << "inside a marked label";
}

}  // namespace
