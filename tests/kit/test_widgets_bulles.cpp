/*
 * Checks that explanation bubbles size their background from their text when the stage ticks, not
 * when the text is set. Two bubbles are open from the start; the third opens and closes by clicks
 * and has a text field only while open. The tests write into `etiquette`, run a tick, then compare
 * the height of `fond` with the text height plus a margin.
 */
#include <gtest/gtest.h>

#include "kit/bulles.h"
#include "platform/core/text_field.h"
#include "widget_bench.h"

namespace {

// Places the three bubbles on one host, far enough apart for a click on `bulle` to miss the
// others. `texte("bulle")` gives null while that bubble is closed, so it must be opened first.
struct Bulles : WidgetBench {
    Bulles()
        : WidgetBench(R"({ "symbol": "bulleExplique", "name": "bulleExplic", "x": 20, "y": 40 },
                         { "symbol": "bulleExplique_TC406", "name": "bulleEquation", "x": 20, "y": 300 },
                         { "symbol": "bulleExplicatif", "name": "bulle", "x": 400, "y": 40 })")
    {
    }
    rt::TextField* texte(const std::string& bulle) const { return get<rt::TextField>(bulle + ".etiquette"); }
    double fond(const std::string& bulle) const { return get(bulle + ".fond")->height(); }
};

TEST(Bulles, BackgroundFollowsTheTextAtTheNextTick)
{
    for (const char* nom : {"bulleExplic", "bulleEquation"}) {
        Bulles b;
        auto* t = b.texte(nom);
        t->setText("une\ndeux\ntrois");
        double avant = b.fond(nom);
        // With a text size of 10, three lines measure 36 and the background 56; one line measures
        // 12 and gives 32.
        const double troisLignes = 3 * t->style().size * 1.2;  // the fixed measurer's lines
        ASSERT_DOUBLE_EQ(t->textHeight(), troisLignes);
        b.h.stage.tick();
        EXPECT_NEAR(b.fond(nom), troisLignes + 20, 1e-9) << nom;
        // `avant` was read after the text changed but before the tick, so a difference shows that
        // the tick did the resizing.
        EXPECT_NE(avant, b.fond(nom));
        t->setText("une seule ligne");
        EXPECT_NEAR(b.fond(nom), troisLignes + 20, 1e-9) << "not before the tick";
        b.h.stage.tick();
        EXPECT_NEAR(b.fond(nom), troisLignes / 3 + 20, 1e-9) << nom;
        // The field grows down from where the artwork put its top-left corner.
        EXPECT_EQ(t->autoSize(), rt::TextField::AutoSize::Left);
        EXPECT_DOUBLE_EQ(t->y(), 8);
    }
}

TEST(Bulles, TC406BubbleLeavesItsEquationToTheLab)
{
    Bulles b;
    auto* eq = b.get<rt::Clip>("bulleEquation.equation");
    ASSERT_TRUE(eq);
    EXPECT_EQ(eq->totalFrames(), 16);
    // Frame 11 and y 40 stand for the lab's own choices; the bubble's tick must overwrite neither.
    eq->gotoAndStop(11);
    eq->setY(40);
    b.h.stage.tick();
    EXPECT_EQ(eq->currentFrame(), 11);
    EXPECT_DOUBLE_EQ(eq->y(), 40);
}

TEST(Bulles, ClickBubbleOpensFollowsItsTextAndCloses)
{
    Bulles b;
    auto* bulle = b.get<kit::BulleExplicatif>("bulle");
    EXPECT_EQ(bulle->currentFrame(), 1);
    EXPECT_TRUE(bulle->handCursor());
    EXPECT_FALSE(b.get("bulle.etiquette"));
    b.h.stage.tick();
    // The height starts at 0 and a tick on the closed frame leaves it there.
    EXPECT_DOUBLE_EQ(bulle->hauteurFond, 0) << "closed: never adjusted";

    b.click("bulle");
    ASSERT_EQ(bulle->currentFrame(), 2);
    auto* t = b.texte("bulle");
    t->setText("son\nvitesse\ndurée\ndistance");
    b.h.stage.tick();
    // The margin is 15 here, against 20 for the two other bubbles.
    EXPECT_NEAR(b.fond("bulle"), t->textHeight() + 15, 1e-9);
    EXPECT_NEAR(bulle->hauteurFond, t->textHeight() + 15, 1e-9);

    b.click("bulle");
    EXPECT_EQ(bulle->currentFrame(), 1);
    // Closing keeps the last height, and the tick that follows must not recompute it, as there is
    // no text to measure.
    double ferme = bulle->hauteurFond;
    b.h.stage.tick();
    EXPECT_DOUBLE_EQ(bulle->hauteurFond, ferme);

    b.click("bulle");
    EXPECT_EQ(bulle->currentFrame(), 2);
    EXPECT_EQ(b.texte("bulle")->text(), "") << "each opening starts afresh";
}

}  // namespace
