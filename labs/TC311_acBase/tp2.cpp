/*
 * Runs the titration screen on frame 11, from the opening of the tap through the graph to the
 * questions that follow. definirTP2 registers the screen and initialiserImg11 resets it;
 * actualiserImg11 then acts on etape at each update: 0 gives the instructions, 1 follows the
 * burette, 2 scores the points placed on the graph and 10 asks the questions as TP 3. The steps
 * share etape, ctrlValid and the notTP and maxTP arrays. Once ctrlValid is true, the graph and the
 * questions show a correction instead of waiting for answers.
 */
#include "graphique.h"
#include "kit/arreter_sur_image.h"
#include "kit/decimal.h"
#include "platform/core/text_field.h"
#include "tc311.h"

namespace tc311 {

namespace {
// From this burette frame on, etapeBurette offers the graph button, even if the burette still has
// frames left to play.
constexpr int kFrameGraphique = 450;

// The bench meter's reading as the burette's frame goes: each band closed below, open above.
const char* lectureBurette(int f)
{
    struct Bande {
        int debut;
        const char* lecture;
    };
    // The starts must go down, because the search takes the first one not above f: frame 320
    // passes over 370 to 322 and stops at 315, giving "1.7".
    static const Bande bandes[] = {{370, "1.0"}, {355, "1.1"}, {345, "1.2"}, {335, "1.3"}, {322, "1.5"}, {315, "1.7"},
                                   {300, "1.9"}, {290, "2.0"}, {260, "2.2"}, {240, "7.0"}, {210, "11.7"}, {190, "11.9"},
                                   {170, "12.1"}, {150, "12.4"}, {125, "12.6"}, {105, "12.9"}};
    for (const auto& b : bandes)
        if (f >= b.debut) return b.lecture;
    return "13.0";
}

std::string cible(int j) { return "graphique.cib" + std::to_string(j); }
std::string point(int k) { return "graphique.point" + std::to_string(k); }
}  // namespace

// Each of the seven items stands for one target and holds when any visible point touches it,
// whatever that point's number.
kit::Notation TC311::notationTP2()
{
    kit::Notation n;
    n.tp = 2;
    n.ligneRenseignement = 0;
    n.montrerExplique = false;
    n.invite = "mess_TP29";
    for (int j = 1; j <= 7; ++j)
        n.items.push_back({"", [this, j] {
                               auto c = child(cible(j));
                               for (int k = 1; k <= 7; ++k) {
                                   auto p = child(point(k));
                                   if (p->visible() && p->hitTestObject(*c)) return true;
                               }
                               return false;
                           }});
    // Integer division gives 0 for one to three targets, 1 for four to six and 2 for seven, the
    // maximum set in maxTP[2]. The test for zero keeps the unsigned subtraction from wrapping.
    n.regle = [](unsigned touchees) { return touchees >= 1 ? (touchees - 1) / 3 : 0u; };
    return n;
}

// The items' last values, 1, 1 and 2, add up to the 4 set in maxTP[3]. The typed number is judged
// together with its unit: 110 goes with choice 0, 0.11 with choice 1.
kit::Notation TC311::notationTP3()
{
    kit::Notation n;
    n.tp = 3;
    n.invite = "mess_TP03";
    n.items = {
        {"questionTP.smiley1", [this] { return choix("questionTP.cb1") == 2; }, 1},
        {"questionTP.smiley2", [this] { return choix("questionTP.cb2") == 0; }, 1},
        {"questionTP.smiley3",
         [this] {
             return kit::egalAvecUnite(texte("questionTP.reponse3.valeur"), choix("questionTP.reponse3.cb"),
                                       {{0, kit::Decimal::of("110")}, {1, kit::Decimal::of("0.11")}});
         },
         2},
    };
    return n;
}

void TC311::definirTP2()
{
    kit::Ecran e;
    e.boutons = {"btFin", "btSuite"};
    e.mise = kit::MiseEnLignes::Aucune;
    e.initialiser = [this] {
        child("barreMenu")->setMouseEnabled(false);
        initialiserImg11();
    };
    e.actualiser = [this] { actualiserImg11(); };
    e.champs = {{.chemin = "questionTP.reponse3.valeur", .numero = 4}};
    e.notation = notationTP2();
    definirEcran(11, e);
}

// Undoes what an earlier visit left: questionsTP3 moves numeroDuTP to 3 on this same frame, so
// entry sets it back to 2 along with the TP2 notation, etape 0 and ctrlValid false.
void TC311::initialiserImg11()
{
    changerNotation(notationTP2());
    etape = 0;
    numeroDuTP = 2;
    maxTP[2] = 2;
    ctrlValid = false;
    preparerTexte();
    ecrireNumeroTP(2);
    masquerA("afficheNote_TP", 500, 65);
    bulle(explications(2));
    child<rt::Clip>("burette")->gotoAndStop(1);
    child<rt::Clip>("burette.robinet")->gotoAndStop(1);
    child("burette.robinet.main")->setVisible(false);
    child<rt::Clip>("becher")->gotoAndStop(1);
    kit::arreterSurImage(*this, "coule", 1, false);
    child<rt::Clip>("phMetre")->gotoAndStop(2);
    child<rt::TextField>("phMetre.etiquette")->setText("13.0");
    auto loupe = child("bt_Loupe");
    loupe->setPosition(590, 310);
    loupe->on(rt::Ev::Press, this, &TC311::zoomerPlus);
    loupe->on(rt::Ev::Release, this, &TC311::zoomerMoins);
    // Leaving the button also ends the zoom, in case the release happens elsewhere.
    loupe->on(rt::Ev::Leave, this, &TC311::zoomerMoins);
    auto graphique = child<rt::Clip>("graphique");
    graphique->setVisible(false);
    graphique->gotoAndStop(1);
    auto feuille = kit::arreterSurImage(*this, "questionTP", 2, false);
    feuille->setPosition(20, 110);
}

// No branch assigns etape, so a single step runs per pass; a change made by graphikOn shows at the
// next one.
void TC311::actualiserImg11()
{
    lectureEtape(ctrlValid);
    afficherLignes("affichage");
    if (etape == 0) {
        ecrireLignes("mess_TP20", "mess_TP21", "mess_TP22", "mess_TP23", "mess_TP02");
        // Keeps the tap, a child of the burette, out of reach until step 1.
        child("burette")->setMouseChildren(false);
        bouton("btSuite")->setVisible(true);
        bouton("btVerif")->setVisible(false);
    }
    if (etape == 1) etapeBurette();
    if (etape == 2) etapeGraphique();
    if (etape == 10) questionsTP3();
}

void TC311::etapeBurette()
{
    auto burette = child<rt::Clip>("burette");
    auto coule = child<rt::Clip>("coule");
    auto becher = child<rt::Clip>("becher");
    ecrireLignes("mess_TP24", "", "mess_TP25", "", "");
    bouton("btSuite")->setVisible(false);
    bouton("btReset")->setVisible(true);
    burette->setMouseChildren(true);
    // The tap's own frame is the state: 2 means open. Closing it stops the three clips where they
    // are, so opening it again resumes the pour.
    bool ouvert = child<rt::Clip>("burette.robinet")->currentFrame() == 2;
    for (const auto& c : {burette, coule, becher}) {
        if (ouvert && !c->isPlaying()) c->play();
        if (!ouvert) c->stop();
    }
    coule->setVisible(ouvert);
    child<rt::TextField>("phMetre.etiquette")->setText(lectureBurette(burette->currentFrame()));
    // Must come after the loop above, which may just have called play: at the last frame the tap
    // is closed and the clips are stopped, or they would run round to their start.
    if (burette->currentFrame() >= burette->totalFrames()) {
        child<rt::Clip>("burette.robinet")->gotoAndStop(1);
        burette->setMouseChildren(false);
        for (const auto& c : {burette, coule, becher}) c->stop();
        coule->setVisible(false);
    }
    if (burette->currentFrame() >= kFrameGraphique) {
        ligne3 = message("mess_TP26");
        ligne4 = message("mess_TP27");
        ligne5.clear();
        bouton("btGraph")->setVisible(true);
    }
}

void TC311::etapeGraphique()
{
    ecrireLignes("mess_TP28", "mess_TP29", "", "", "");
    auto burette = child<rt::Clip>("burette");
    burette->setMouseChildren(false);
    // The last drops still run after the graph opened; the burette must not start over.
    if (burette->currentFrame() >= burette->totalFrames()) {
        burette->stop();
        child<rt::Clip>("coule")->stop();
        child<rt::Clip>("becher")->stop();
        child("coule")->setVisible(false);
    }
    bouton("btGraph")->setVisible(false);
    bouton("btIndex")->setVisible(false);
    auto graphique = child<rt::Clip>("graphique");
    graphique->setVisible(true);
    // A touching point jumps to the target's own position. Targets are tried in order, so the last
    // one touched wins; hidden points snap too, but the notation counts only visible ones.
    for (int k = 1; k <= 7; ++k) {
        auto p = child(point(k));
        for (int j = 1; j <= 7; ++j) {
            auto c = child(cible(j));
            if (p->hitTestObject(*c)) p->setPosition(c->x(), c->y());
        }
    }
    auto panneau = child("afficheNote_TP");
    auto smiley = child<rt::Clip>("graphique.smiley");
    if (!ctrlValid) {
        for (int j = 1; j <= 7; ++j) child(cible(j))->setAlpha(0.1);
        smiley->setVisible(false);
        notAffiche = notTP[2];
        maxAffiche = maxTP[2];
        panneau->setVisible(false);
        bouton("btVerif")->setVisible(true);
        bouton("btSuite")->setVisible(false);
        // The mark is recomputed at each pass until validation, and without a current screen
        // notTP[2] keeps its value. Five targets touched give (5 - 1) / 3 = 1.
        if (const kit::Ecran* e = ecranCourant()) {
            std::vector<bool> touchees;
            for (const auto& item : e->notation.items) touchees.push_back(item.juste && item.juste());
            notTP[2] = noteDe(e->notation, touchees);
        }
    } else {
        for (int j = 1; j <= 7; ++j) child(cible(j))->setAlpha(1);
        if (auto curseur = child("graphique.curseur")) curseur->setVisible(false);  // only the graph of points has one
        graphique->gotoAndStop(2);
        smiley->setVisible(true);
        smiley->gotoAndStop(notAffiche == maxAffiche ? 1 : 2);
        ecrireLignes(notAffiche == maxAffiche ? "message001" : "message003", "mess_TP291", "message004", "mess_TP04", "");
        bouton("btQuestions")->setVisible(true);
        bouton("btCorrige")->setVisible(true);
        bouton("btReset")->setVisible(false);
        bouton("btVerif")->setVisible(false);
        bouton("btSuite")->setVisible(false);
        panneau->setVisible(true);
    }
    child<rt::TextField>("afficheNote_TP.etiquetteNote")->setText(std::to_string(notAffiche));
    child<rt::TextField>("afficheNote_TP.etiquetteMax")->setText(std::to_string(maxAffiche));
}

// Stays on frame 11 with the graph still in place; numeroDuTP and maxTP[3] are set before
// noterEnDirect runs.
void TC311::questionsTP3()
{
    bouton("btQuestions")->setVisible(false);
    bouton("btCorrige")->setVisible(false);
    child("questionTP")->setVisible(true);
    numeroDuTP = 3;
    child<rt::TextField>("no_TP.etiqNo")->setText("3");
    maxTP[3] = 4;
    if (!ctrlValid) {
        child("graphique.smiley")->setVisible(false);
        bouton("btVerif")->setVisible(true);
        bouton("btSuite")->setVisible(false);
    } else {
        ligne3.clear();
        ligne4.clear();
        if (child("bulleExplic")->visible()) child<rt::Clip>("graphique")->gotoAndStop(3);
    }
    noterEnDirect();
}

void TC311::graphikOn()
{
    if (currentFrame() == 11) etape = 2;
}

// Puts point k on target k and shows it, even if the pupil never placed it. etapeGraphique
// recomputes notTP[2] only while ctrlValid is false, so moving the points after validation leaves
// the mark alone.
void TC311::corriger()
{
    if (currentFrame() != 11) return;
    for (int k = 1; k <= 7; ++k) {
        auto p = child(point(k));
        auto c = child(cible(k));
        p->setVisible(true);
        p->setPosition(c->x(), c->y());
    }
}

}  // namespace tc311
