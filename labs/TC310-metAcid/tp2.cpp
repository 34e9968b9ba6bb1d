// TP screen 2: a piece of the metal dropped into the acid, the gas lit by a match.
#include "anim.h"
#include "feuille.h"
#include "kit/deposer.h"
#include "platform/core/text_field.h"
#include "tc310.h"

namespace tc310 {

namespace {

// Entry 0 is a filler so that noMetal indexes the table directly. Both uses fall back on 1 outside
// the range 1 to 3: noMetal = 5 gives "mess_TP201".
const char* const kParMetal[] = {"", "1", "2", "3"};

}  // namespace

// Sets the bench as the first tests leave it, with tubes 1 and 2 full and a precipitate in tube 1
// only, then puts the hand, match, bubbles and piece of metal back to their starting state.
void TC310::initialiserImg11()
{
    etape = 0;
    lacherEnCours_ = nullptr;
    preparerPanneaux();
    std::string m = kParMetal[noMetal >= 1 && noMetal <= 3 ? noMetal : 1];
    // With noMetal = 2 the text joins mess_R212, mess_R22 and mess_R232.
    child<rt::TextField>("bulleExplic.etiquette")
        ->setText(message("mess_R21" + m) + "\n" + message("mess_R22") + "\n" +
                  message(noMetal == 1 ? "mess_R231" : "mess_R232"));

    auto ph = child<rt::Clip>("phMetre");
    ph->setPosition(570, 304);
    ph->gotoAndStop(1);
    child<rt::Clip>("phMetre.phMetre0")->gotoAndStop(1);
    for (int n = 1; n <= 4; ++n) child<rt::Clip>("tub" + std::to_string(n))->gotoAndStop(n <= 2 ? 1 : 2);
    remplirTube(1, true, blanc);
    remplirTube(2, false, blanc);
    preparerFlacons();

    auto mainMetal = child<rt::Clip>("mainFer");
    mainMetal->setPosition(70, 350);
    mainMetal->gotoAndStop(1);
    mainMetal->setVisible(false);
    child("fer.morceau")->setVisible(true);
    child<rt::Clip>("fer")->gotoAndStop(noMetal);
    auto allumette = child<rt::Clip>("mainAllum");
    allumette->setVisible(false);
    allumette->gotoAndStop(1);
    allumette->setPosition(450, 366);
    // eteindre uses up this opacity, so a new run must start from 1 again. The bubbles' opacity
    // and the scale of the piece, spent at step 7, are restored below for the same reason.
    allumette->setAlpha(1);
    auto bulles = child("solution.bulles");
    bulles->setVisible(false);
    bulles->setAlpha(1);
    auto piece = child("solution.fer");
    piece->setVisible(false);
    piece->setScale(1);
    child<rt::Clip>("solution.liquide")->gotoAndStop(1);

    for (int n = 1; n <= 4; ++n) {
        auto t = child("tub" + std::to_string(n));
        t->setPosition(X0[std::size_t(n)], Y0);
        t->child<rt::TextField>("etiquette")->setText(std::to_string(n));
    }
    auto feuille = child<QuestTP2>("questionTP");
    feuille->montrerPage(2);
    feuille->setVisible(false);
    feuille->setPosition(0, 100);
    gererPlans({"supportBas", "etui", "solution", "phMetre", "supportGauche", "tub1", "tub2", "tub3", "tub4", "flac1",
                "flac2"});
}

void TC310::montrerMainFer()
{
    // Not every screen this runs on has the hand.
    if (auto mainMetal = child<rt::Clip>("mainFer")) {
        mainMetal->setVisible(true);
        mainMetal->gotoAndStop(2);
    }
    // The step advances even where there is no hand to show.
    etape = 1;
}

void TC310::prendreMetal()
{
    mettreDessus("mainFer");
    child<rt::Clip>("mainFer")->gotoAndStop(2);
    // The piece is now in the hand; lacherMetal shows it again if the drop misses.
    child("fer.morceau")->setVisible(false);
    glisserBorne(child("mainFer").get(), {50, 200, 165, 186}, [this] { lacherMetal(); });
}

void TC310::lacherMetal()
{
    // A drop can arrive both from the Release handler set in armerTP2 and from the callback given
    // to glisserBorne. The first one empties lacherEnCours_, so the second does nothing.
    if (!lacherEnCours_) return;
    lacherEnCours_ = nullptr;
    auto mainMetal = child<rt::Clip>("mainFer");
    // Released at (160, 240) the metal counts as over the acid; at (90, 240) it does not, and (70,
    // 350), where the hand started, is the return point.
    bool dessus = mainMetal->x() > 100 && mainMetal->y() < 250;
    if (kit::deposerOuRamener(*mainMetal, dessus, {165, 220}, {70, 350})) {
        mettreDessus("solution");
        mainMetal->gotoAndPlay(2);
        etape = 2;
    } else {
        mainMetal->gotoAndStop(1);
        child("fer.morceau")->setVisible(true);
    }
}

// The steps are plain ifs in rising order, so one that ends can hand over to the next within the
// same tick. armerTP2 runs first and therefore still sees the step the tick began with.
void TC310::actualiserImg11()
{
    armerTP2();
    auto mainMetal = child<rt::Clip>("mainFer");
    auto allumette = child<rt::Clip>("mainAllum");
    if (etape == 0) lignes(message(std::string("mess_TP20") + kParMetal[noMetal >= 1 && noMetal <= 3 ? noMetal : 1]));
    if (etape == 2) {
        lignes(message("mess_TP21"));
        if (mainMetal->currentFrame() >= 8) {
            child("solution.bulles")->setVisible(true);
            child("solution.fer")->setVisible(true);
        }
        if (mainMetal->currentFrame() == mainMetal->totalFrames()) {
            mainMetal->stop();
            etape = 3;
        }
    }
    // The clip stays on its last frame while the hand leaves by 5 up and 5 left per tick. From x =
    // 165 it takes 33 moves to reach 0, and the following tick hides it.
    if (etape == 3 && mainMetal->currentFrame() == mainMetal->totalFrames()) {
        if (mainMetal->x() > 0) {
            mainMetal->setPosition(mainMetal->x() - 5, mainMetal->y() - 5);
        } else {
            mainMetal->setVisible(false);
            etape = 4;
        }
    }
    if (etape == 4) {
        lignes(message("mess_TP21"), message("mess_TP22"));
        if (allumette->currentFrame() == 15) {
            allumette->stop();
            etape = 5;
        }
    }
    // The comparison is exact: the match must have been set at (170, 240), and a point close by
    // does not light the gas.
    if (etape == 5 && allumette->x() == 170 && allumette->y() == 240) {
        allumette->play();
        etape = 6;
    }
    if (etape == 6) {
        lignes(message("mess_TP23"));
        // The fade waits for the last frame of the clip, then eteindre is called on each tick
        // until it returns true.
        if (allumette->currentFrame() == allumette->totalFrames() && eteindre(*allumette)) etape = 7;
    }
    if (etape == 7) {
        lignes(message("mess_TP23"), message("mess_TP24"));
        auto liquide = child<rt::Clip>("solution.liquide");
        if (noMetal == 1)
            jouerJusquAuBout(*liquide);
        else
            liquide->gotoAndStop(1);
        // The piece loses 0.01 of its scale per tick and the bubbles 0.005 of their opacity, about
        // 100 and 200 ticks. Step 8 waits for both to be hidden, so the bubbles set the pace.
        auto piece = child("solution.fer");
        if (piece->scaleX() > 0)
            piece->setScale(piece->scaleX() - 0.01);
        else
            piece->setVisible(false);
        auto bulles = child("solution.bulles");
        if (bulles->alpha() > 0)
            bulles->setAlpha(bulles->alpha() - 0.005);
        else
            bulles->setVisible(false);
        if (!piece->visible() && !bulles->visible()) etape = 8;
    }
    if (etape == 8) {
        lignes(message("mess_TP23"), message("mess_TP24"), message("mess_TP03"));
        bouton("btQuestions")->setVisible(true);
    }
    if (etape == 9) questionsEnDirect();
}

// Does one tick of the fade per call. From opacity 1 that is about 50 calls returning false, then
// one that hides the match and returns true. Starting at x = 170, the drift stops at 650 after 48
// moves.
bool TC310::eteindre(rt::Clip& allumette)
{
    // The match drifts right and fades; it goes once its opacity is spent.
    allumette.stop();
    if (allumette.x() < 650) allumette.setPosition(allumette.x() + 10, allumette.y() - 1);
    if (allumette.alpha() > 0) {
        allumette.setAlpha(allumette.alpha() - 0.02);
        return false;
    }
    allumette.setVisible(false);
    return true;
}

}  // namespace tc310
