/*
 * Checks the shell's navigation bars and score bar on the kit's real artwork. A small host symbol
 * holds one bar variant and a score bar under fixed names, and the bench moves a pointer over it
 * through the stage's hit test. Hover tests follow one state: the pointed button grows, the
 * caption and its background appear, and all three go back at exit or release. The score is driven
 * by direct calls, and the last test looks symbols up in the kit library itself.
 */
#include <gtest/gtest.h>

#include "kit/barre_navigation.h"
#include "kit/lab_params.h"
#include "kit/score.h"
#include "platform/core/text_field.h"
#include "test_shell_bench.h"

namespace {

// Builds the host around the given bar symbol. The instance names stay `barreMenu` and
// `barreScore` for all variants, so the same paths work whichever bar is tested.
std::string hoteAvec(const std::string& barre)
{
    return R"("hote": { "placements": [ { "symbol": ")" + barre + R"(", "name": "barreMenu", "y": 550 },
                                         { "symbol": "score", "name": "barreScore", "x": 620, "y": 6 } ] })";
}

TEST(NavigationBar, EveryVariantCaptionsItsButtonsOnHover)
{
    struct Cas {
        const char* barre;
        const char* bouton;
        const char* legende;
    };
    // The same button may be captioned differently from one bar to another: `btCorrige` reads
    // "Corriger" on four of them and "À l'aide !" on `barreNavigationTC509`.
    const Cas cas[] = {
        {"barreNavigation", "btIndex", "Revenir à l'index"},
        {"barreNavigation", "btCorrige", "Corriger"},
        {"barreNavigation", "btVerif", "Vérifier mes réponses"},
        {"barreNavigation", "btSuite", "Poursuivre"},
        {"barreNavigation", "btFin", "Terminer et obtenir une note"},
        {"barreNavigation", "btExplique", "Expliquer"},
        {"barreNavigation", "btQuestions", "Répondre aux questions"},
        {"barreNavigation", "btReset", "Recommencer l'expérience"},
        {"barreNavigationTC311", "btCorrige", "Corriger"},
        {"barreNavigationTC311", "btGraph", "Afficher le graphique"},
        {"barreNavigationTC406", "btCorrige", "Corriger"},
        {"barreNavigationTC406", "btTableau", "Montrer tableau"},
        {"barreNavigationTC509", "btCorrige", "À l'aide !"},
        {"barreNavigationTP505", "btCorrige", "Corriger"},
    };
    for (const auto& c : cas) {
        // A new bench for each case, so the hidden background checked before the hover is not left
        // over from the previous button.
        BancKit b(hoteAvec(c.barre), "hote");
        auto* bar = b.get<kit::BarreNavigation>("barreMenu");
        ASSERT_TRUE(bar) << c.barre;
        EXPECT_FALSE(b.get("barreMenu.barre")->visible());
        b.survoler(std::string("barreMenu.") + c.bouton);
        EXPECT_EQ(b.get<rt::TextField>("barreMenu.etiquette")->text(), c.legende) << c.barre << " " << c.bouton;
        EXPECT_TRUE(b.get("barreMenu.barre")->visible());
        // The hovered size is twice `echX`, the bar's rest scale, and not twice whatever scale the
        // button happens to have at that moment.
        EXPECT_DOUBLE_EQ(b.get(std::string("barreMenu.") + c.bouton)->scaleX(), 2 * bar->echX);
    }
}

// Variants differ by the buttons their artwork holds. Asking for the caption of a button the bar
// lacks gives an empty string, so callers need not test for it first.
TEST(NavigationBar, Tp505BarHasNoRestartButton)
{
    BancKit b(hoteAvec("barreNavigationTP505"), "hote");
    EXPECT_FALSE(b.get("barreMenu.btReset"));
    EXPECT_EQ(b.get<kit::BarreNavigation>("barreMenu")->legende("btReset"), "");
    BancKit tc311(hoteAvec("barreNavigationTC311"), "hote");
    EXPECT_TRUE(tc311.get("barreMenu.btGraph"));
    EXPECT_FALSE(tc311.get("barreMenu.btTableau"));
}

TEST(NavigationBar, HoverFollowsThePointerAndEndsAtTheRelease)
{
    BancKit b(hoteAvec("barreNavigation"), "hote");
    auto* bar = b.get<kit::BarreNavigation>("barreMenu");
    auto* verif = b.get("barreMenu.btVerif");
    auto* suite = b.get("barreMenu.btSuite");
    auto* legende = b.get<rt::TextField>("barreMenu.etiquette");
    b.survoler("barreMenu.btVerif");
    // Goes straight from one button to the next without leaving the bar; the first must shrink and
    // the caption change in the same move.
    b.h.stage.pointerMove(b.centre("barreMenu.btSuite"));
    EXPECT_DOUBLE_EQ(verif->scaleX(), bar->echX);
    EXPECT_DOUBLE_EQ(suite->scaleX(), 2 * bar->echX);
    EXPECT_EQ(legende->text(), "Poursuivre");
    // A click ends the hover at the release, before any click handler runs.
    std::string vuAuClic = "?";
    // The caption is copied from inside a click handler, the only place that shows the order of
    // release and click. The initial "?" tells a handler that did not run from one that saw an
    // empty caption.
    suite->on(rt::Ev::Click, rt::HandlerKey{nullptr, "essai"}, [&](rt::Event&) { vuAuClic = legende->text(); });
    b.cliquer("barreMenu.btSuite");
    EXPECT_EQ(vuAuClic, "");
    EXPECT_DOUBLE_EQ(suite->scaleX(), bar->echX);
    EXPECT_FALSE(b.get("barreMenu.barre")->visible());
    // The hover has already ended at the release, so leaving the button must change nothing more.
    b.quitter();
    EXPECT_EQ(legende->text(), "");
}

TEST(NavigationBar, RestScaleIsTheIndexButtons)
{
    // A button drawn at another scale than btIndex doubles btIndex's scale and comes back to it.
    BancKit b(R"("barreEssai": { "class": "barreNavigation", "placements": [
                    { "symbol": "icone_btIndex", "name": "btIndex", "x": 40, "y": 40, "scale": 0.5 },
                    { "symbol": "icone_btFin", "name": "btFin", "x": 200, "y": 40, "scale": 0.8 },
                    { "draw": [ { "rect": [0, 0, 10, 10] } ], "name": "barre" },
                    { "field": { "name": "etiquette", "box": [300, 0, 100, 20] } } ] },
                 "hote": { "placements": [ { "symbol": "barreEssai", "name": "barreMenu" } ] })",
              "hote");
    auto* fin = b.get("barreMenu.btFin");
    // The hover gives 2 × 0.5 = 1.0 from `btIndex`, where the button's own 0.8 would have given
    // 1.6; on leaving it rests at 0.5, not at its drawn 0.8.
    b.survoler("barreMenu.btFin");
    EXPECT_DOUBLE_EQ(fin->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(fin->scaleY(), 1.0);
    b.quitter();
    EXPECT_DOUBLE_EQ(fin->scaleX(), 0.5);
    // The caption ignores the mouse, so it does not take the pointer from what lies under it.
    EXPECT_FALSE(b.get<rt::TextField>("barreMenu.etiquette")->mouseEnabled());
}

// A clip's frame number is its number of dots, which limits the bar to `kMaxPoints`. Frames start
// at 1, so zero earned points cannot have a frame of their own: `rond` rests on frame 1 and is
// hidden instead.
TEST(ScoreBar, FramesFollowTheTotalsAndHideWhileEmpty)
{
    BancKit b(hoteAvec("barreNavigation"), "hote");
    auto* barre = b.get("barreScore");
    auto* carre = b.get<rt::Clip>("barreScore.carre");
    auto* rond = b.get<rt::Clip>("barreScore.rond");
    ASSERT_TRUE(carre && rond);
    EXPECT_EQ(carre->totalFrames(), kit::Score::kMaxPoints);
    EXPECT_EQ(rond->totalFrames(), kit::Score::kMaxPoints);
    EXPECT_FALSE(carre->isPlaying());
    // The clips must stand still by themselves; playing, they would have left frame 1 after three
    // ticks and shown points nobody earned.
    b.tick(3);
    EXPECT_EQ(carre->currentFrame(), 1);

    // With nothing at stake the whole bar goes, whereas 0 of 32 keeps it and hides just the earned
    // dots.
    kit::afficherScore(barre, 0, 0);
    EXPECT_FALSE(barre->visible());
    kit::afficherScore(barre, 0, 32);
    EXPECT_TRUE(barre->visible());
    EXPECT_EQ(carre->currentFrame(), 32);
    EXPECT_FALSE(rond->visible());
    EXPECT_EQ(rond->currentFrame(), 1);
    kit::afficherScore(barre, 7, 12);
    EXPECT_EQ(carre->currentFrame(), 12);
    EXPECT_TRUE(rond->visible());
    EXPECT_EQ(rond->currentFrame(), 7);
    // The last argument hides the bar even though there are points to show.
    kit::afficherScore(barre, 7, 12, false);
    EXPECT_FALSE(barre->visible());
}

// The host is empty because only the kit library matters here. A missing link would leave a symbol
// drawn but without its behaviour.
TEST(ShellArtwork, EveryShellSymbolIsLinkedToItsClass)
{
    BancKit b(R"("hote": { "placements": [] })", "hote");
    ASSERT_TRUE(b.kitLib);
    const char* const symboles[] = {"score",
                                    "barreNavigation",
                                    "barreNavigationTC311",
                                    "barreNavigationTC406",
                                    "barreNavigationTC509",
                                    "barreNavigationTP505",
                                    "clavierNumVirtuel2",
                                    "clavierNumVirtuelTC406",
                                    "clavierNumVirtuelTP403",
                                    "clavierAlphaVirtuel"};
    for (const char* nom : symboles) {
        const rt::Symbol* s = b.kitLib->find(nom);
        ASSERT_NE(s, nullptr) << nom;
        EXPECT_EQ(s->linkage, nom);
        auto objet = b.kitLib->create(nom);
        ASSERT_TRUE(objet) << nom;
        // Compares addresses: the object must refer to the very symbol the library returned, not
        // to an equal copy.
        EXPECT_EQ(objet->symbol(), s);
    }
}

}  // namespace
