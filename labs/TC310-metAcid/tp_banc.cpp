// TP screens 1 and 3: pH of the liquid, then the silver nitrate and soda tests on a pair of tubes.
#include "anim.h"
#include "classes.h"
#include "feuille.h"
#include "platform/core/text_field.h"
#include "tc310.h"

namespace tc310 {

// Any frame other than 12 gets tubes 1 and 2. Everything that works on the pair asks here, so the
// two bench screens can share their step code.
PaireBanc TC310::paire() const
{
    return currentFrame() == 12 ? PaireBanc{3, 4} : PaireBanc{1, 2};
}

// Starts with all four tubes' liquid on frame 1. initialiserBanc comes first because it resets
// what both bench screens share; the lines after it set what differs.
void TC310::initialiserImg10()
{
    initialiserBanc();
    for (int n = 1; n <= 4; ++n) {
        child<rt::Clip>("tub" + std::to_string(n))->gotoAndStop(n <= 2 ? 1 : 2);
        child<rt::Clip>("tub" + std::to_string(n) + ".liquide")->gotoAndStop(1);
    }
    child<rt::Clip>("acide")->gotoAndStop(1);
    child<rt::Clip>("acide.acide0")->gotoAndStop(1);
    child<QuestTP2>("questionTP")->montrerPage(1);
    plansBanc();
}

// Tubes 1 and 2 show the finished result of the first tests, while 3 and 4 start on frame 1 of
// their liquid. The metal chooses the messages and the look of the tubes and beaker: noMetal = 1
// puts both on frame 2, the others put the tubes on 1 and the beaker on 3.
void TC310::initialiserImg12()
{
    initialiserBanc();
    std::string m = std::to_string(noMetal >= 1 && noMetal <= 3 ? noMetal : 1);
    child<rt::TextField>("bulleExplic.etiquette")
        ->setText(message("mess_R31") + "\n" + message("mess_R32") + "\n" + message("mess_R33" + m) + "\n" +
                  message("mess_R34" + m));
    for (int n = 1; n <= 2; ++n) child<rt::Clip>("tub" + std::to_string(n))->gotoAndStop(1);
    remplirTube(1, true, blanc);
    remplirTube(2, false, blanc);
    int look = noMetal == 1 ? 2 : 1;
    for (int n = 3; n <= 4; ++n) {
        child<rt::Clip>("tub" + std::to_string(n))->gotoAndStop(look);
        child<rt::Clip>("tub" + std::to_string(n) + ".liquide")->gotoAndStop(1);
    }
    child<rt::Clip>("acide")->gotoAndStop(noMetal == 1 ? 2 : 3);
    child<rt::Clip>("acide.acide0")->gotoAndStop(1);
    child<QuestTP2>("questionTP")->montrerPage(3);
    plansBanc();
}

// Jumps straight to a finished state without playing the filling. The precipitate is either shown
// on its last frame or hidden on its first.
void TC310::remplirTube(int n, bool avecPrecipite, rt::Rgb teinte)
{
    auto liquide = child<rt::Clip>("tub" + std::to_string(n) + ".liquide");
    liquide->gotoAndStop(LiquidTubBleu::kPlein);
    auto p = liquide->child<rt::Clip>("precipite");
    p->setTint(teinte);
    p->setVisible(avecPrecipite);
    p->gotoAndStop(avecPrecipite ? p->totalFrames() : 1);
}

void TC310::initialiserBanc()
{
    etape = 0;
    // Entries 3 and 4 record that the left and right tubes are filled, and either of 1 and 2 sends
    // the pH meter home in etapeTubes. One left true would let a new run skip part of the work.
    for (int i = 1; i <= 4; ++i) ctrl[std::size_t(i)] = false;
    controlNitrate = controlSoude = controlPrecip1 = controlPrecip2 = false;
    lacherEnCours_ = nullptr;
    preparerPanneaux();

    auto ph = child<rt::Clip>("phMetre");
    ph->setPosition(570, 304);
    ph->gotoAndStop(1);
    child<rt::Clip>("phMetre.phMetre0")->gotoAndStop(1);
    child<rt::TextField>("phMetre.phMetre0.etiquette")->setText("");
    child<rt::Clip>("fer")->gotoAndStop(noMetal);
    child("fer.morceau")->setVisible(true);
    child("supportGauche")->setPosition(188, 170);
    preparerFlacons();
    child("acide")->setPosition(Xacide, Yacide);
    auto pip = child<rt::Clip>("mainPip");
    pip->setVisible(false);
    pip->gotoAndStop(1);
    pip->setPosition(456, 180);
    for (int n = 1; n <= 4; ++n) {
        auto t = child<TubeVide>("tub" + std::to_string(n));
        t->setPosition(X0[std::size_t(n)], Y0);
        // The tube carries its own starting place, equal to the position just set; change the two
        // together.
        t->abscisse = X0[std::size_t(n)];
        t->ordonnee = Y0;
        t->child<rt::TextField>("etiquette")->setText(std::to_string(n));
        t->on(rt::Ev::Refresh, this, &TC310::modifierTailleTubes);
    }
    masquerA("questionTP", 0, 100);
}

void TC310::preparerPanneaux()
{
    preparerTexteEtClavier();
    clavier()->setPosition(90, 370);
    child("no_TP")->setVisible(true);
    masquerA("afficheNote_TP", 500, 60);
    masquerA("bulleExplic", 25, 50);
}

void TC310::preparerFlacons()
{
    child<rt::TextField>("flac1.etiquette")->setText("Nitrate d'argent");
    child<rt::TextField>("flac2.etiquette")->setText("Soude");
    child<rt::Clip>("flac1")->gotoAndStop(1);
    child<rt::Clip>("flac2")->gotoAndStop(1);
}

void TC310::actualiserImg10()
{
    actualiserBanc();
}

void TC310::actualiserImg12()
{
    actualiserBanc();
}

// Runs the bench steps 0 to 7 for both screens, with tp3 choosing messages and values. The ifs
// follow the order of the steps, so a step that ends may start the next in the same tick, while
// the handlers armed at the top change only on the following one.
void TC310::actualiserBanc()
{
    bool tp3 = currentFrame() == 12;
    armerBanc();
    if (etape == 0) {
        if (tp3)
            lignes(noMetal == 1 ? message("mess_TP30") : "", message("mess_TP31"));
        else
            lignes(message("mess_TP10"), message("mess_TP11"));
        auto ph = child("phMetre");
        // Exact equality, so the meter counts as placed only when it sits on precisely this point.
        if (ph->x() == 175 && ph->y() == 230) {
            // The wait must be started before the step changes, as step 1 polls attenteFinie
            // further down in this same tick.
            attendre(2);
            etape = 1;
        }
    }
    if (etape == 1) {
        lignes(message(tp3 ? "mess_TP32" : "mess_TP12"));
        child<rt::Clip>("phMetre")->gotoAndStop(4);
        // The reading is a fixed text for each screen, not a calculation.
        child<rt::TextField>("phMetre.phMetre0.etiquette")->setText(tp3 ? "6.2" : "1.8");
        if (attenteFinie()) etape = 2;
    }
    if (etape == 2) etapeTubes(tp3);
    if (etape == 3) etapeVerse(tp3);
    if (etape == 4) etapeReactifs(tp3);
    if (etape == 5) {
        lignes(message("mess_TP16"), message("mess_TP17"));
        child<rt::Clip>("flac1")->gotoAndStop(1);
        child<rt::Clip>("flac2")->gotoAndStop(1);
        child("mainPip")->setVisible(false);
        if (attenteFinie()) etape = 6;
    }
    // Nothing here leaves step 6: it lasts until montrerQuestions sets 7.
    if (etape == 6) {
        lignes(message("mess_TP16"), message("mess_TP17"), "", message("mess_TP01"));
        bouton("btQuestions")->setVisible(true);
        bouton("btIndex")->setVisible(false);
    }
    if (etape == 7) questionsEnDirect();
    // A meter still on its way home when the tubes are placed finishes the trip.
    auto ph = child("phMetre");
    if (etape > 2 && (ph->x() != 570 || ph->y() != 304)) ramenerPH();
}

void TC310::etapeTubes(bool tp3)
{
    if (tp3)
        lignes("", message("mess_TP33"));
    else
        lignes(message("mess_TP12"), message("mess_TP13"));
    bouton("btReset")->setVisible(true);
    // One move per tick. If the tubes are in place before the meter is home, the last test of
    // actualiserBanc goes on with the trip.
    if (ctrl[1] || ctrl[2]) ramenerPH();
    PaireBanc p = paire();
    auto g = child("tub" + std::to_string(p.gauche));
    auto d = child("tub" + std::to_string(p.droite));
    // Each tube has its own side: the left one must be at (307, 320) and the right one at (373,
    // 320), so a swapped pair does not pass.
    if (g->x() == X1 && g->y() == Y1 && d->x() == X2 && d->y() == Y1) etape = 3;
}

// Makes one move towards (570, 304) and blanks the reading. From (175, 230), 50 moves of 8 and 1
// lead to (575, 280), and the next call snaps to the exact home position. That snap matters, as
// actualiserBanc keeps calling until both coordinates are equal to it.
void TC310::ramenerPH()
{
    auto ph = child<rt::Clip>("phMetre");
    if (ph->x() < 570) {
        ph->setPosition(ph->x() + 8, ph->y() + 1);
        ph->gotoAndStop(3);
    } else {
        ph->setPosition(570, 304);
        ph->gotoAndStop(1);
    }
    child<rt::Clip>("phMetre.phMetre0")->gotoAndStop(1);
    child<rt::TextField>("phMetre.phMetre0.etiquette")->setText("");
}

// The pour itself is started elsewhere; here each tube's liquid is stopped on its last frame and
// its flag set, ctrl[3] for the left and ctrl[4] for the right. The flags stay set, so the tubes
// may be filled in either order.
void TC310::etapeVerse(bool tp3)
{
    lignes(message(tp3 ? "mess_TP34" : "mess_TP14"));
    PaireBanc p = paire();
    for (int cote = 0; cote < 2; ++cote) {
        auto liquide = child<rt::Clip>("tub" + std::to_string(cote ? p.droite : p.gauche) + ".liquide");
        if (liquide->currentFrame() == liquide->totalFrames()) {
            liquide->stop();
            ctrl[cote ? 4 : 3] = true;
        }
    }
    if (ctrl[3] && ctrl[4]) etape = 4;
}

void TC310::etapeReactifs(bool tp3)
{
    lignes("", message(tp3 ? "mess_TP35" : "mess_TP15"));
    auto verre = child("acide");
    // The beaker glides home while the pipette is already usable. Moves of 5 can overshoot, so
    // once x is no longer above Xacide it is put exactly in place.
    if (verre->x() > Xacide) {
        verre->setPosition(verre->x() - 5, verre->y() + 2);
    } else {
        verre->setPosition(Xacide, Yacide);
        auto contenu = child<rt::Clip>("acide.acide0");
        contenu->gotoAndStop(contenu->totalFrames());
    }
    auto pip = child("mainPip");
    auto gouttes = child<rt::Clip>("mainPip.mainPip0");
    bool tombees = gouttes->currentFrame() == gouttes->totalFrames();
    PaireBanc p = paire();
    // The pipette must be exactly 80 above the tube, here at (307, 240), with its drop clip on the
    // last frame. Writing 80.0 makes the subtraction a double, although Y1 is unsigned.
    if (tombees && pip->x() == X1 && pip->y() == Y1 - 80.0) {
        precipiter(p.gauche, blanc);
        controlPrecip1 = true;
    }
    if (tombees && pip->x() == X2 && pip->y() == Y1 - 80.0) {
        // In TP 3 the right tube gets a precipitate, green for noMetal = 1 and white otherwise. In
        // TP 1 it stays on frame 1, which agrees with tube 2 being set up without one on the later
        // screens.
        if (tp3)
            precipiter(p.droite, noMetal == 1 ? vert : blanc);
        else
            child<rt::Clip>("tub" + std::to_string(p.droite) + ".liquide.precipite")->gotoAndStop(1);
        controlPrecip2 = true;
    }
    if (controlPrecip1 && controlPrecip2) {
        // Both tubes must be treated, in either order. The wait starts before step 5, which is
        // tested in the same tick and ends on attenteFinie.
        attendre(3);
        etape = 5;
    }
}

// Can run on several ticks in a row, because the test in etapeReactifs stays true while the
// pipette remains over the tube.
void TC310::precipiter(int tube, rt::Rgb teinte)
{
    auto p = child<rt::Clip>("tub" + std::to_string(tube) + ".liquide.precipite");
    p->setTint(teinte);
    p->setVisible(true);
    jouerJusquAuBout(*p);
}

// Runs on every tick of the question step, so marks follow the answers as they change. Screen 11
// has no number field and leaves the keypad out of its order.
void TC310::questionsEnDirect()
{
    bool tp2 = currentFrame() == 11;
    bouton("btQuestions")->setVisible(false);
    bouton("btVerif")->setVisible(true);
    child("questionTP")->setVisible(true);
    if (tp2)
        gererPlans({"bulleExplic", "questionTP"});
    else
        gererPlans({"clavier", "bulleExplic", "questionTP"});
    // A smiley on frame 1 is worth 1 and any other frame 0: frames 1, 1, 2, 1 give 1, 1, 0, 1. The
    // parts are filled before noterEnDirect is called.
    for (std::size_t i = 0; i < 4; ++i)
        partie(i) = child<rt::Clip>("questionTP.smiley" + std::to_string(i + 1))->currentFrame() == 1 ? 1 : 0;
    noterEnDirect();
}

// Sets all four lines every time; arguments left out are empty, so a call with one message also
// clears the other three.
void TC310::lignes(std::string l1, std::string l2, std::string l3, std::string l4)
{
    ligne1 = std::move(l1);
    ligne2 = std::move(l2);
    ligne3 = std::move(l3);
    ligne4 = std::move(l4);
}

}  // namespace tc310
