/*
 * Runs TP 1's bench as a sequence of steps held in etape, then its questions. On each pass
 * actualiserImg10 writes the texts, connects the handlers the current step allows, and lets
 * etapesTP1 advance the animations. The mouse handlers move things on too: dropping the glass
 * leads to step 4, and the last measurement to step 7. The hand, the two glasses and the
 * temperature keep their state between steps, so the order in which they are rewound matters.
 */
#include <cmath>

#include "kit/arreter_sur_image.h"
#include "kit/brancher_si.h"
#include "kit/decimal.h"
#include "kit/deposer.h"
#include "platform/core/text_field.h"
#include "tc311.h"

namespace tc311 {

namespace {
// The hand's resting place, outside both measuring zones of relacherMain.
constexpr double kMainX = 672, kMainY = 260;
constexpr double kTemperatureFinale = 2780;

// Frame 1 is the meter without a reading, frame 2 the meter with one; the hand's clip and the
// meter inside it must change together.
void afficherMesure(rt::DisplayObject& main, int frame, const std::string& lecture)
{
    main.child<rt::Clip>("mainPip")->gotoAndStop(frame);
    main.child<rt::Clip>("mainPip.pHmetre")->gotoAndStop(frame);
    // The meter shows a reading on its frames that have one.
    if (auto ecran = main.child<rt::TextField>("mainPip.pHmetre.etiquette")) ecran->setText(lecture);
}
}  // namespace

void TC311::definirTP1()
{
    using kit::Decimal;
    using kit::Intervalle;
    kit::Ecran e;
    e.boutons = {"btIndex", "btFin", "btSuite", "btReset"};
    e.mise = kit::MiseEnLignes::Aucune;
    e.initialiser = [this] {
        child("barreMenu")->setMouseEnabled(false);
        gliss10 = {130, 200, 120, 110};
        initialiserImg10();
    };
    e.actualiser = [this] { actualiserImg10(); };
    e.nettoyer = [this](kit::Route) {
        viderPlans();
        retirerPlans();
    };
    e.champs = {{"questionTP.reponse31"}, {"questionTP.reponse32"}, {"questionTP.reponse33"}};
    e.notation.tp = 1;
    e.notation.invite = "mess_TP03";
    e.notation.items = {
        {"questionTP.smiley1", [this] { return choix("questionTP.cb1") == 0; }},
        {"questionTP.smiley2", [this] { return choix("questionTP.cb2") == 2; }},
        {"questionTP.smiley3",
         [this] {
             // The bounds leave room for rounding around what the bench displays: 11.02 for the
             // first glass and 2.04 for the second.
             return kit::dansIntervalle(texte("questionTP.reponse31"),
                                        Intervalle::semiOuvert(Decimal::of("11"), Decimal::of("11.1"))) &&
                    kit::dansIntervalle(texte("questionTP.reponse32"),
                                        Intervalle::ferme(Decimal::of("2"), Decimal::of("2.1")));
         }},
        {"questionTP.smiley4",
         [this] {
             // The mixture's meter shows 7.01, so both 7 and 7.01 are accepted.
             return kit::dansIntervalle(texte("questionTP.reponse33"),
                                        Intervalle::ferme(Decimal::of("7"), Decimal::of("7.1")));
         }},
        {"questionTP.smiley5", [this] { return choix("questionTP.cb4") == 2; }},
    };
    definirEcran(10, e);
}

void TC311::initialiserImg10()
{
    etape = 0;
    numeroDuTP = 1;
    maxTP[1] = 5;
    ctrlValid = false;
    temperature = 2120;
    ctrl[1] = ctrl[2] = false;
    // Taken before the hand or the glasses are moved in depth; gererPlans and questionsTP1 compute
    // their depths from this count.
    nombreOccurences = numChildren();
    preparerTexte();
    champ("affichage2")->setMouseEnabled(false);
    ecrireNumeroTP(1);
    masquerA("afficheNote_TP", 140, 160);
    bulle(explications(1));
    auto verre1 = child<rt::Clip>("verre1");
    verre1->gotoAndStop(1);
    verre1->setPosition(140, 320);
    child<rt::Clip>("verre2")->gotoAndStop(1);
    auto main = child<rt::Clip>("mainD");
    main->gotoAndStop(1);
    main->setPosition(kMainX, kMainY);
    child<rt::Clip>("phMetre")->gotoAndStop(1);
    child<rt::Clip>("sonde")->gotoAndStop(1);
    auto feuille = kit::arreterSurImage(*this, "questionTP", 1, false);
    feuille->setPosition(340, 75);
}

void TC311::brancherBanc()
{
    auto sonde = child("sonde");
    auto main = child("mainD");
    auto verre = child("verre1");
    // Each object answers the mouse only in its own steps: the probe in 0, the hand in 2 and 6,
    // the glass in 3. This runs on every pass, so a change of step moves the connections along
    // with it.
    bool etapeSonde = etape == 0, etapeMain = etape == 2 || etape == 6, etapeVerre = etape == 3;
    sonde->setHandCursor(etapeSonde);
    main->setHandCursor(etapeMain);
    verre->setHandCursor(etapeVerre);
    kit::brancherSi(etapeSonde, *sonde, rt::Ev::Enter, this, &TC311::mainSondeOn);
    kit::brancherSi(etapeSonde, *sonde, rt::Ev::Press, this, &TC311::SondeGo);
    kit::brancherSi(etapeMain, *main, rt::Ev::Press, this, &TC311::deplacerMain);
    kit::brancherSi(etapeMain, *main, rt::Ev::Release, this, &TC311::relacherMain);
    kit::brancherSi(etapeVerre, *verre, rt::Ev::Enter, this, &TC311::mainVerre);
    kit::brancherSi(etapeVerre, *verre, rt::Ev::Press, this, &TC311::dragVerre);
    kit::brancherSi(etapeVerre, *verre, rt::Ev::Release, this, &TC311::dropVerre);
}

void TC311::actualiserImg10()
{
    lectureEtape(ctrlValid);
    // The bench steps and the question step write to different fields, and the one not in use is
    // emptied.
    afficherLignes(etape < 10 ? "affichage" : "affichage2");
    champ(etape < 10 ? "affichage2" : "affichage")->setText("");
    // Hundredths become whole tenths: 2125 gives 212, shown as 21.2.
    auto dixiemes = static_cast<long long>(std::floor(temperature / 10));
    child<rt::TextField>("thermometre.etiquette")
        ->setText(std::to_string(dixiemes / 10) + "." + std::to_string(dixiemes % 10));
    brancherBanc();
    etapesTP1();
    if (etape == 10) questionsTP1();
}

// The tests follow one another without else, in step order, so a step that ends lets the next one
// begin in the same pass.
void TC311::etapesTP1()
{
    auto sonde = child<rt::Clip>("sonde");
    auto main = child<rt::Clip>("mainD");
    auto verre1 = child<rt::Clip>("verre1");
    auto verre2 = child<rt::Clip>("verre2");
    auto finDe = [](const rt::Ref<rt::Clip>& c) { return c->currentFrame() >= c->totalFrames(); };
    // The hand plays its fetching animation once, then stops on its last frame.
    auto jouerMain = [&] {
        if (finDe(main)) {
            main->stop();
            return true;
        }
        if (!main->isPlaying()) main->play();
        return false;
    };
    auto chauffer = [this] {
        // Adds 0.05 degree per pass and stops at the limit: from 2120 to 2780 takes 132 passes,
        // spread over steps 5 to 7.
        if (temperature < kTemperatureFinale) temperature = std::min(kTemperatureFinale, temperature + 5);
    };

    if (etape == 0) {
        ecrireLignes("", "mess_TP12", "mess_TP13", "mess_TP14", "");
        // The first line joins two messages, so it is set after ecrireLignes, which would
        // overwrite it.
        ligne1 = message("mess_TP10") + message("mess_TP11");
        if (finDe(sonde)) {
            sonde->stop();
            etape = 1;
        }
    }
    if (etape == 1) {
        ecrireLignes("mess_TP15", "", "", "", "");
        sonde->gotoAndStop(sonde->totalFrames());
        if (jouerMain()) etape = 2;
    }
    if (etape == 2) {
        ecrireLignes(ctrl[1] || ctrl[2] ? "" : "mess_TP15", "", "mess_TP16", "", "");
        // Both glasses must be measured, in either order; relacherMain sets one flag for each.
        if (ctrl[1] && ctrl[2]) etape = 3;
    }
    if (etape == 3) ecrireLignes("", "mess_TP17", "", "", "");
    // The acid glass fills once, whatever step the soda glass's return has reached.
    if (verre2->isPlaying() && finDe(verre2)) verre2->stop();
    if (etape == 4) {
        // The second glass waits until the first has passed frame 10 of its pouring.
        if (verre1->currentFrame() > 10 && !finDe(verre2) && !verre2->isPlaying()) verre2->play();
        // The glass is held one frame before its last while it slides home, 10 left and 10 down
        // per pass. From (230, 220) it reaches (140, 310) after nine passes; the tenth sets it
        // exactly at (140, 320), shows the last frame and ends the step.
        if (verre1->currentFrame() >= verre1->totalFrames() - 1) {
            verre1->stop();
            if (verre1->x() > 140) {
                verre1->setPosition(verre1->x() - 10, verre1->y() + 10);
            } else {
                verre1->setPosition(140, 320);
                verre1->gotoAndStop(verre1->totalFrames());
                etape = 5;
            }
        }
    }
    if (etape == 5) {
        ecrireLignes("mess_TP181", "", "", "", "");
        chauffer();
        // The hand can play a second time because dragVerre rewound it to frame 1.
        if (jouerMain()) etape = 6;
    }
    if (etape == 6) {
        ecrireLignes("mess_TP181", "", "mess_TP182", "", "");
        chauffer();
    }
    if (etape == 7) {
        ecrireLignes("", "mess_TP19", "", "mess_TP04", "");
        chauffer();
        // Replaces the 2.04 that relacherMain wrote when the hand was dropped, since the glass now
        // holds the mixture. The field is there because that drop also put the meter on frame 2.
        main->child<rt::TextField>("mainPip.pHmetre.etiquette")->setText("7.01");
        bouton("btQuestions")->setVisible(true);
    }
}

void TC311::questionsTP1()
{
    bouton("btCorrige")->setVisible(false);
    ouvrirQuestions();
    // Brings the keypad to the last depth counted at the start, above the sheet whose fields it
    // fills.
    if (auto k = clavier().get()) setChildIndex(k, nombreOccurences - 1);
    noterEnDirect();
}

// ---------------------------------------------------------------- the bench's handlers

void TC311::mainSondeOn()
{
    auto s = child<rt::Clip>("sonde");
    if (s->currentFrame() == 1) s->gotoAndStop(2);
}

void TC311::SondeGo()
{
    auto s = child<rt::Clip>("sonde");
    // Frame 2 is the state that mainSondeOn sets, so a press while the probe is already moving
    // does not restart it.
    if (s->currentFrame() == 2) s->play();
}

void TC311::deplacerMain()
{
    auto main = child<rt::Clip>("mainD");
    // The hand can be taken only once its fetching animation is over.
    if (main->currentFrame() != main->totalFrames()) return;
    main->startDrag(false);
    // Lifting the meter out of a glass clears its reading.
    afficherMesure(*main, 1, "");
    mettreDessus("mainD");
}

void TC311::relacherMain()
{
    auto main = child<rt::Clip>("mainD");
    main->stopDrag();
    double x = main->x(), y = main->y();
    // The bounds are strict, so the resting height of 260 is already too low.
    bool hauteur = y > 180 && y < 260;
    // A drop anywhere between x 310 and 370 snaps to 345. This glass counts only in step 2; in
    // step 6 the same drop sends the hand back to rest.
    if (etape == 2 && hauteur && x > 310 && x < 370) {
        main->setPosition(345, 220);
        afficherMesure(*main, 2, "11.02");
        ctrl[1] = true;
    } else if ((etape == 2 || etape == 6) && hauteur && x > 440 && x < 510) {
        // The second glass serves twice: for the acid in step 2, then for the mixture in step 6,
        // where the drop completes the bench work.
        main->setPosition(480, 220);
        afficherMesure(*main, 2, "2.04");
        ctrl[2] = true;
        if (etape == 6) etape = 7;
    } else {
        main->setPosition(kMainX, kMainY);
        afficherMesure(*main, 1, "");
    }
    // Puts back the depths that deplacerMain changed by raising the hand.
    gererPlans();
}

void TC311::mainVerre()
{
    child<rt::Clip>("verre1")->gotoAndStop(2);
}

void TC311::dragVerre()
{
    auto verre = child<rt::Clip>("verre1");
    verre->gotoAndStop(2);
    verre->startDrag(false, gliss10);
    auto main = child<rt::Clip>("mainD");
    // Rewinding matters: left on its last frame, the hand would count as finished and step 5 would
    // end without its animation.
    main->gotoAndStop(1);
    main->setPosition(kMainX, kMainY);
}

void TC311::dropVerre()
{
    auto verre = child<rt::Clip>("verre1");
    // The glass must have moved both right and up from its place at (140, 320); otherwise it
    // returns to frame 1 and step 3 goes on.
    bool dessus = verre->x() > 180 && verre->y() < 260;
    if (kit::deposerOuRamener(*verre, dessus, {230, 220}, {140, 320})) {
        verre->play();
        etape = 4;
    } else {
        verre->gotoAndStop(1);
    }
}

void TC311::gererPlans()
{
    ActiviteTP::gererPlans({"verre1", "verre2"});
    // Runs after the glasses have been ordered, since moving them would shift the hand's depth.
    if (auto main = child("mainD").get()) setChildIndex(main, nombreOccurences - 10);
}

void TC311::viderPlans()
{
    retirer({"verre1", "verre2", "mainD"});
}

}  // namespace tc311
