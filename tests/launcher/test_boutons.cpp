/*
 * Checks the launcher's two sorts of button: those with a permanent caption drawn in two layers,
 * and those that show a caption only under the pointer. Each test builds its own harness, moves
 * the pointer by path and reads back the button's frame, where 1 is rest, 2 is over and 3 is
 * pressed.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "launcher/bouton_titre.h"

namespace {

// Holds what is expected of one button. The title is the position of texteR; texteJ must sit one
// unit right and down, so {-2, 40} puts it at (-1, 41). A false redAndYellow means that the
// colours are not checked, not that they differ.
struct TitledKind {
    const char* level;   // the page to open first, or "" for the start screen
    const char* button;  // a button of that kind there
    rt::Point title;
    bool redAndYellow;
};

// One button of each captioned kind, as the artwork dresses them.
const TitledKind kKinds[] = {
    {"", "bt_ItemP500", {-2, 40}, false},                    // bt_TP
    {"", "bt_Professeur", {-100, -20}, false},               // bt_LampeRetour
    {"bt_ItemP500", "bt_ItemP501", {-50, -25}, false},       // bt_Lampe
    {"bt_ItemP500", "bt_ItemRet", {-100, -20}, false},       // bt_LampeRetour
    {"bt_ItemC500", "bt_ItemRet", {-100, -20}, true},        // bt_TubeEssais
};

TEST(CaptionedButtons, PlaceTheirTitleAndShadowAndLetThePointerThrough)
{
    for (const auto& k : kKinds) {
        SCOPED_TRACE(std::string(k.level) + " " + k.button);
        LauncherHarness h;
        // An empty level stays on the start screen, where the button already is.
        if (*k.level) h.click(k.level);
        const std::string b = k.button;
        auto* title = h.find(b + ".texteR");
        auto* shadow = h.find(b + ".texteJ");
        ASSERT_TRUE(title && shadow);
        EXPECT_EQ(title->x(), k.title.x);
        EXPECT_EQ(title->y(), k.title.y);
        EXPECT_EQ(shadow->x(), k.title.x + 1);
        EXPECT_EQ(shadow->y(), k.title.y + 1);
        auto* t = dynamic_cast<rt::TextField*>(h.find(b + ".texteR.etiquette"));
        auto* s = dynamic_cast<rt::TextField*>(h.find(b + ".texteJ.etiquette"));
        ASSERT_TRUE(t && s);
        EXPECT_FALSE(t->mouseEnabled());
        EXPECT_FALSE(s->mouseEnabled());
        if (k.redAndYellow) {
            EXPECT_EQ(t->style().colour, (rt::Rgb{0xFF, 0x00, 0x00}));
            EXPECT_EQ(s->style().colour, (rt::Rgb{0xFF, 0xFF, 0x00}));
        }
        EXPECT_TRUE(h.find(b)->handCursor());
        // A press on the caption itself reaches the button.
        rt::Point onText = t->localToStage({t->boxWidth() / 2, 8});
        EXPECT_EQ(h.stage().hitTarget(onText), h.find(b));
    }
}

TEST(CaptionedButtons, ShowRestOverAndPressedLooks)
{
    // The frame is read after each event without a tick, so the look must change within the event
    // itself.
    LauncherHarness h;
    auto* b = h.clip("bt_ItemC400");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->currentFrame(), 1);
    h.over("bt_ItemC400");
    EXPECT_EQ(b->currentFrame(), 2);
    h.press("bt_ItemC400");
    EXPECT_EQ(b->currentFrame(), 3);
    // The pointer leaves with its button still down, and the look must return to rest without
    // waiting for the release.
    h.away();
    EXPECT_EQ(b->currentFrame(), 1);
    // The caption stays through the looks, in both layers.
    EXPECT_EQ(h.text("bt_ItemC400.texteJ.etiquette"), "TP-Chim\nniveau 2");
}

TEST(CaptionedButtons, ReleasedOverThemTheyRestAndTheScreenTakesTheClick)
{
    LauncherHarness h;
    h.press("bt_ItemP300");
    EXPECT_EQ(h.clip("bt_ItemP300")->currentFrame(), 3);
    h.release("bt_ItemP300");
    // Frame 4 is the page this button leads to; the press alone had only changed the button's
    // look.
    EXPECT_EQ(h.frame(), 4);
}

// The screens write the caption after the button started up; one setter fills both layers.
TEST(CaptionedButtons, TheCaptionSetterWritesBothLayers)
{
    LauncherHarness h;
    auto* b = dynamic_cast<launcher::BoutonTitre*>(h.find("bt_Professeur"));
    ASSERT_NE(b, nullptr);
    b->ecrireTitre("Autre texte");
    EXPECT_EQ(h.text("bt_Professeur.texteR.etiquette"), "Autre texte");
    EXPECT_EQ(h.text("bt_Professeur.texteJ.etiquette"), "Autre texte");
}

TEST(HoverCaptionButtons, NameThemselvesOnlyWhileThePointerIsOnThem)
{
    // The true setting makes bt_Quitter visible, so that the pointer can reach it.
    LauncherHarness h(launcher::Settings{true, {}, {}});
    struct Case {
        const char* button;
        const char* caption;
    } cases[] = {{"bt_Initialiser", "Sommaire"}, {"bt_Quitter", "Quitter"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string label = std::string(c.button) + ".etiquette";
        auto* b = h.clip(c.button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->currentFrame(), 1);
        EXPECT_EQ(h.text(label), "");
        EXPECT_TRUE(b->handCursor());
        h.over(c.button);
        EXPECT_EQ(b->currentFrame(), 2);
        EXPECT_EQ(h.text(label), c.caption);
        // Pressed where the pointer already is: h.press would measure the button again, and its
        // caption has changed since.
        h.stage().pointerDown(h.stage().pointer());
        EXPECT_EQ(b->currentFrame(), 3);
        EXPECT_EQ(h.text(label), c.caption);
        h.away();
        EXPECT_EQ(b->currentFrame(), 1);
        EXPECT_EQ(h.text(label), "");
        // Ends the press away from the button, so it triggers nothing and the next case starts
        // with no press pending.
        h.stage().pointerUp(h.stage().pointer());
    }
}

}  // namespace
