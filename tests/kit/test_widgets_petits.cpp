/*
 * Puts the kit's small controls through pointer gestures and reads back their frame, caption or
 * position. The buttons share one pattern: frame 1 at rest, 2 under the pointer, 3 while pressed,
 * with some adding a caption or a change of scale. Ruler buttons move the strip that holds them,
 * and the pH slider snaps its cursor when released and reports to the host through `ctrl1`. Order
 * matters throughout, since a state often depends on the previous gesture, such as a press before
 * the pointer leaves.
 */
#include <gtest/gtest.h>

#include "kit/bt_regle.h"
#include "kit/echelle_ph.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "widget_bench.h"

namespace {

// Both helpers dereference what they find, so `chemin` must lead to an existing object of the
// right type.
std::string texte(const WidgetBench& b, const std::string& chemin) { return b.get<rt::TextField>(chemin)->text(); }
int frame(const WidgetBench& b, const std::string& chemin) { return b.get<rt::Clip>(chemin)->currentFrame(); }

TEST(PetitsBoutons, OptionButtonFollowsThePointerAndTheLabsClickStillRuns)
{
    WidgetBench b(R"({ "symbol": "Bt_Couleur", "name": "bt_MD1", "x": 100, "y": 100 })");
    int clics = 0;
    // Plays the lab's part: its own click handler, under its own key, has to run beside those the
    // button uses for its frames.
    b.get("bt_MD1")->on(rt::Ev::Click, rt::HandlerKey{&clics, "lab"}, [&clics](rt::Event&) { ++clics; });
    EXPECT_FALSE(b.get("bt_MD1.texteOption")->mouseEnabled());
    rt::Point p = b.centre("bt_MD1");
    b.over(p);
    EXPECT_EQ(frame(b, "bt_MD1"), 2);
    b.press(p);
    EXPECT_EQ(frame(b, "bt_MD1"), 3);
    b.release(p);
    // The release gives the rest frame, not the hover frame, although the pointer hasn't moved
    // off.
    EXPECT_EQ(frame(b, "bt_MD1"), 1);
    EXPECT_EQ(clics, 1);
    b.over({700, 500});
    EXPECT_EQ(frame(b, "bt_MD1"), 1);
}

TEST(PetitsBoutons, TogglesSwapOnEachClick)
{
    WidgetBench b(R"({ "symbol": "BtSupprim", "name": "bt1", "x": 100, "y": 100 },
                     { "symbol": "cac", "name": "rea11", "x": 300, "y": 100 })");
    for (const char* nom : {"bt1", "rea11"}) {
        EXPECT_TRUE(b.get(nom)->handCursor());
        b.click(nom);
        EXPECT_EQ(frame(b, nom), 2) << nom;
        b.click(nom);
        EXPECT_EQ(frame(b, nom), 1) << nom;
        // Goes to frame 2, is put back to 1 by the lab, and must reach 2 again on the next click.
        // The toggle therefore has to follow the clip's current frame; a separate on/off flag
        // would be out of step here.
        b.click(nom);
        b.get<rt::Clip>(nom)->gotoAndStop(1);  // the lab clears it
        b.click(nom);
        EXPECT_EQ(frame(b, nom), 2) << nom;
    }
}

TEST(PetitsBoutons, ThreeStateButtonsShowTheirStates)
{
    WidgetBench b(R"({ "symbol": "Bt_NumeroBleu", "name": "btAvis4", "x": 100, "y": 100 },
                     { "symbol": "bt", "name": "btAvis2", "x": 300, "y": 100 })");
    // The caption matches the digit that ends the instance name.
    EXPECT_EQ(texte(b, "btAvis4.numero"), "4");
    EXPECT_FALSE(b.get("btAvis4.numero")->mouseEnabled());
    for (const char* nom : {"btAvis4", "btAvis2"}) {
        rt::Point p = b.centre(nom);
        b.over(p);
        EXPECT_EQ(frame(b, nom), 2) << nom;
        b.press(p);
        EXPECT_EQ(frame(b, nom), 3) << nom;
        b.release(p);
        EXPECT_EQ(frame(b, nom), 1) << nom << ": rest after a click, pointer still over it";
        b.press(p);
        // Sliding off with the button down already gives the rest frame; the release outside then
        // completes the gesture before the next button is tried.
        b.over({700, 500});
        EXPECT_EQ(frame(b, nom), 1) << nom;
        b.release({700, 500});
    }
}

TEST(PetitsBoutons, OvalButtonGrowsWhileHovered)
{
    // The resting scale is set to 0.5 rather than 1, so a button that went back to a fixed full
    // size would fail.
    WidgetBench b(R"({ "symbol": "Bt_Ovale", "name": "btLancer", "x": 200, "y": 200, "scale": 0.5 })");
    auto* bt = b.get<rt::Clip>("btLancer");
    EXPECT_EQ(texte(b, "btLancer.etiquette"), "Go !");
    rt::Point p = b.centre("btLancer");
    b.over(p);
    EXPECT_DOUBLE_EQ(bt->scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(bt->scaleY(), 0.6);
    EXPECT_EQ(bt->currentFrame(), 2);
    b.press(p);
    EXPECT_EQ(bt->currentFrame(), 3);
    b.release(p);
    EXPECT_DOUBLE_EQ(bt->scaleX(), 0.5);
    EXPECT_EQ(bt->currentFrame(), 1);
    // After the release the pointer is still over the button. It moves a little, leaves, comes
    // back and leaves again without pressing, and the scale must end at 0.5 without adding up over
    // the visits.
    b.over({p.x + 3, p.y});
    b.over({700, 550});
    b.over(p);
    b.over({700, 550});
    EXPECT_DOUBLE_EQ(bt->scaleX(), 0.5) << "leave without a press";
    EXPECT_EQ(bt->currentFrame(), 1);
}

TEST(PetitsBoutons, LoopButtonCaptionsWhileHoveredOrPressed)
{
    WidgetBench b(R"({ "symbol": "bt_Boucle", "name": "btCalculer", "x": 200, "y": 200 })");
    auto* bt = b.get<rt::Clip>("btCalculer");
    EXPECT_TRUE(bt->isPlaying());
    // Two ticks are enough to show that the animation advances by itself.
    b.h.stage.tick();
    b.h.stage.tick();
    EXPECT_GT(bt->currentFrame(), 1);
    rt::Point p = b.centre("btCalculer");
    b.over(p);
    EXPECT_EQ(texte(b, "btCalculer.etiquette"), "Calculer");
    b.press(p);
    b.release(p);
    EXPECT_EQ(texte(b, "btCalculer.etiquette"), "");
    // The release had cleared the caption with the pointer still in place, so this press has to
    // bring it back without a new hover.
    b.press(p);
    EXPECT_EQ(texte(b, "btCalculer.etiquette"), "Calculer");
    b.over({700, 550});
    EXPECT_EQ(texte(b, "btCalculer.etiquette"), "");
    // The loop must still be running after 40 more ticks and the gestures above.
    for (int i = 0; i < 40; ++i) b.h.stage.tick();
    EXPECT_TRUE(bt->isPlaying());
}

TEST(PetitsBoutons, LampLabelsNameTheirLamp)
{
    // The two labs format the label differently: `drag1` gives "L 1" with a space, `lampe_2` gives
    // "L2" without. The one-letter name checks that a name with no number leaves just the "L".
    WidgetBench b(R"({ "symbol": "lampeShema_TP403", "name": "drag1", "x": 100, "y": 100 },
                     { "symbol": "lampeShema_TP403", "name": "drag3", "x": 200, "y": 100 },
                     { "symbol": "lampeShema_TP505", "name": "lampe_2", "x": 300, "y": 100 },
                     { "symbol": "lampeShema_TP505", "name": "L", "x": 400, "y": 100 })");
    EXPECT_EQ(texte(b, "drag1.etiquette"), "L 1");
    EXPECT_EQ(texte(b, "drag3.etiquette"), "L 3");
    EXPECT_EQ(texte(b, "lampe_2.etiquette"), "L2");
    EXPECT_EQ(texte(b, "L.etiquette"), "L") << "a short name reads nothing";
    // The TP505 lamp carries a `bouton` child, the TP403 one doesn't.
    EXPECT_TRUE(b.get("lampe_2.bouton"));
    EXPECT_FALSE(b.get("drag1.bouton"));
    EXPECT_EQ(frame(b, "drag1"), 1);
}

TEST(PetitsBoutons, DigitsOnlyBlockFiltersTypingNotTheLab)
{
    WidgetBench b(R"({ "symbol": "blocReponse", "name": "mesure", "x": 100, "y": 100 },
                     { "symbol": "blocReponse2", "name": "reponse1", "x": 100, "y": 200 })");
    auto* valeur = b.get<rt::TextField>("mesure.valeur");
    // Typing goes to the focused field, so the click must give it the focus first.
    b.click("mesure.valeur");
    ASSERT_EQ(b.h.stage.focus(), valeur);
    // The letters and the point are dropped one by one, leaving 1, 5 and 2. Text set by code skips
    // the filter, which is why "1.5" stays whole below.
    b.h.stage.typeText("1a.5b2");
    EXPECT_EQ(valeur->text(), "152");
    valeur->setText("1.5");
    EXPECT_EQ(valeur->text(), "1.5");
    // An empty accepted set means that this block has no typing filter.
    EXPECT_TRUE(b.get<rt::TextField>("reponse1.valeur")->accepted().empty());
    EXPECT_TRUE(b.get("reponse1.titre"));
    EXPECT_TRUE(b.get("reponse1.cb"));
}

// ---- step-ruler buttons ---------------------------------------------------------

const char* kRegles = R"(
  { "symbol": "regleEssai311", "name": "regle", "x": 100, "y": 100 },
  { "symbol": "regleEssai406", "name": "regle406", "x": 100, "y": 300 })";

// Writes a library in which the two rulers are symbols holding their own buttons, numbered 0 to 4
// for TC311 and 1 to 3 for TC406. Button 3 is named `btRegle3` and sits at x 120. The comma goes
// before each entry but the first, hence the test on `k` and then on `k > 1`.
std::string regles()
{
    std::string boutons311, boutons406;
    for (int k = 0; k <= 4; ++k)
        boutons311 += std::string(k ? "," : "") + R"({ "symbol": "bt_regle_TC311", "name": "btRegle)" +
                      std::to_string(k) + R"(", "x": )" + std::to_string(40 * k) + " }";
    for (int k = 1; k <= 3; ++k)
        boutons406 += std::string(k > 1 ? "," : "") + R"({ "symbol": "bt_regle_TC406", "name": "btRegle)" +
                      std::to_string(k) + R"(", "x": )" + std::to_string(40 * k) + " }";
    return R"({ "symbols": {
      "hote": { "class": "HoteEssai", "placements": [ )" + std::string(kRegles) + R"( ] },
      "regleEssai311": { "frames": 6, "placements": [ )" + boutons311 + R"( ] },
      "regleEssai406": { "frames": 4, "placements": [ )" + boutons406 + R"( ] } } })";
}

// The base bench starts with no placements; its host is then taken off the stage and replaced by
// one from the library built above. `lib` has to be set before `place`, which reads the host's
// symbol from it. Loading errors are reported as test failures.
struct Regle : WidgetBench {
    Regle() : WidgetBench("")
    {
        auto res = rt::Library::fromText(regles(), ".", kitLib, classes);
        for (const auto& e : res.errors) ADD_FAILURE() << e;
        lib = res.library;
        hote->removeFromParent();
        hote = h.place<HoteEssai>(lib, "hote");
    }
    kit::BtRegle* bouton(const std::string& chemin) const { return get<kit::BtRegle>(chemin); }
};

TEST(Regle, ButtonsNumberThemselvesAndShowTheirStep)
{
    Regle b;
    // For TC311, button 3 has `noBt` 3 and shows frame 4, one more than its number. For TC406,
    // button 3 has `noBt` 4 and shows frame 4, so there the number already equals the frame.
    struct Cas {
        const char* bouton;
        const char* etiquette;
        unsigned noBt;
        int frame;
    } cas[] = {{"regle.btRegle0", "0", 0, 1}, {"regle.btRegle3", "3", 3, 4}, {"regle.btRegle4", "4", 4, 5},
               {"regle406.btRegle1", "1", 2, 2}, {"regle406.btRegle3", "3", 4, 4}};
    for (const auto& c : cas) {
        auto* bt = b.bouton(c.bouton);
        ASSERT_TRUE(bt) << c.bouton;
        EXPECT_EQ(texte(b, std::string(c.bouton) + ".etiquette"), c.etiquette);
        EXPECT_EQ(bt->noBt, c.noBt) << c.bouton;
        EXPECT_TRUE(bt->handCursor());
        // Keeps what precedes the dot: `regle.btRegle3` gives `regle`, the strip whose frame is
        // read.
        std::string regle = std::string(c.bouton).substr(0, std::string(c.bouton).find('.'));
        // The frame is read with the button still down, since the strip must change on the press
        // and not wait for the click.
        b.press(b.centre(c.bouton));
        EXPECT_EQ(frame(b, regle), c.frame) << c.bouton;
        b.release(b.h.stage.pointer());
    }
}

// `ctrlUP` is false on a new button and while it is held, and turns true when the hold ends. A
// release away from the button must count, otherwise code waiting on the flag would see a hold
// that never finishes.
TEST(Regle, CtrlUpTurnsTrueOnTheReleaseWhereverItHappens)
{
    Regle b;
    auto* bt = b.bouton("regle.btRegle2");
    EXPECT_FALSE(bt->ctrlUP);
    b.click("regle.btRegle2");
    EXPECT_TRUE(bt->ctrlUP);
    b.press(b.centre("regle.btRegle2"));
    EXPECT_FALSE(bt->ctrlUP);
    b.over({700, 550});
    b.release({700, 550});
    EXPECT_TRUE(bt->ctrlUP) << "slid off the button before lifting: the hold is over";
    b.press(b.centre("regle.btRegle2"));
    EXPECT_FALSE(bt->ctrlUP) << "a new press holds again";
    b.release(b.centre("regle.btRegle2"));
    EXPECT_TRUE(bt->ctrlUP);
}

// ---- pH slider ------------------------------------------------------------------

struct Echelle : WidgetBench {
    Echelle() : WidgetBench(R"({ "symbol": "echel_pH1", "name": "echelle", "x": 400, "y": 300 })") {}
    rt::Clip* curseur() const { return get<rt::Clip>("echelle.curseur"); }
    // Presses the cursor and moves the pointer, with it, until the cursor stands at x.
    void amener(double x)
    {
        // With the cursor at 0 and a target of 47, the pointer moves 47 to the right. The button
        // stays down, because the snap comes with the release.
        rt::Point p = centre("echelle.curseur");
        press(p);
        over({p.x + x - curseur()->x(), p.y});
    }
};

// Steps are 20 apart, and a value halfway goes to the higher one: 50 gives 60, but -50 gives -40
// and -130 gives -120. Rounding halves away from zero would give -60 and -140.
TEST(Echelle, SnapsToTheNearestStepHalvesUpward)
{
    struct Cas {
        double x, cale;
    } cas[] = {{47, 40}, {50, 60}, {-50, -40}, {-131, -140}, {-130, -120}, {9.9, 0}, {10, 20}, {140, 140}};
    for (const auto& c : cas) {
        EXPECT_DOUBLE_EQ(kit::EchelPH::caler(c.x), c.cale) << c.x;
        Echelle b;
        b.amener(c.x);
        // Confirms that the drag reached the raw value, so the snapped one below comes from the
        // release.
        ASSERT_NEAR(b.curseur()->x(), c.x, 1e-9);
        b.release(b.h.stage.pointer());
        EXPECT_DOUBLE_EQ(b.curseur()->x(), c.cale) << c.x;
        // The cursor also carries its position in the member `abs`, which must hold the snapped
        // value as a double; `std::get` throws on another type.
        EXPECT_DOUBLE_EQ(std::get<double>(*b.curseur()->members().get("abs")), c.cale) << c.x;
    }
}

TEST(Echelle, CursorNeverLeavesItsTrack)
{
    Echelle b;
    rt::Point p = b.centre("echelle.curseur");
    b.press(p);
    // Pulls far past both ends. The cursor stops at 140 and -140, and its y stays at -31 whatever
    // the vertical move.
    b.over({p.x + 900, p.y + 200});
    EXPECT_DOUBLE_EQ(b.curseur()->x(), 140);
    EXPECT_DOUBLE_EQ(b.curseur()->y(), -31);
    b.over({p.x - 900, p.y - 200});
    EXPECT_DOUBLE_EQ(b.curseur()->x(), -140);
    b.release(b.h.stage.pointer());
}

TEST(Echelle, ReleaseOnTheStageSnapsAndEndsTheDrag)
{
    Echelle b;
    b.amener(-50);
    rt::Point loin{b.h.stage.pointer().x, b.h.stage.pointer().y + 150};  // below: the cursor stays at x -50
    // The pointer is now off the cursor, so the release can't reach it directly; the stage handler
    // has to end the drag, snap -50 to -40 and detach itself.
    b.over(loin);
    b.release(loin);
    EXPECT_FALSE(b.curseur()->isDragged());
    EXPECT_DOUBLE_EQ(b.curseur()->x(), -40);
    auto cle = rt::HandlerKey::ofMember(b.get<kit::EchelPH>("echelle"), &kit::EchelPH::arreter);
    EXPECT_FALSE(b.h.stage.has(rt::Ev::Release, cle));
}

TEST(Echelle, Ctrl1FollowsThePointerOverTheCursorEvenWhileDragging)
{
    Echelle b;
    rt::Point p = b.centre("echelle.curseur");
    EXPECT_FALSE(b.hote->ctrl1);
    b.over(p);
    EXPECT_TRUE(b.hote->ctrl1);
    EXPECT_EQ(b.curseur()->currentFrame(), 2);
    b.press(p);
    // The cursor travels with the pointer, so the pointer is still over it and `ctrl1` holds.
    b.over({p.x + 20, p.y});
    EXPECT_TRUE(b.hote->ctrl1);
    b.over({p.x + 20, p.y + 100});  // off the cursor, still dragging
    EXPECT_FALSE(b.hote->ctrl1);
    EXPECT_EQ(b.curseur()->currentFrame(), 1);
    EXPECT_TRUE(b.curseur()->isDragged());
    // The drag is still on and the cursor has kept its x, so coming back up to the track puts the
    // pointer over it again.
    b.over({p.x + 20, p.y});
    EXPECT_TRUE(b.hote->ctrl1);
    b.release({p.x + 20, p.y});
    // 20 is itself a step, so the snap doesn't pull the cursor from under the pointer, and `ctrl1`
    // can stay true.
    EXPECT_DOUBLE_EQ(b.curseur()->x(), 20);
    EXPECT_TRUE(b.hote->ctrl1) << "released over it: stays until the pointer leaves";
}

}  // namespace
