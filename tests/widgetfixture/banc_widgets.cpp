/*
 * Drives a clip in which each frame is a test screen for one family of shared widgets. The
 * constructor binds a set-up and, where needed, a per-tick update to each frame number; reaching
 * the frame runs the first and hooks up the second. Clicks and ticks then meet in two shared
 * fields: etape, the step reached, and attente, which chronometer wait the tick handler should
 * serve. Leaving through allerEcran unhooks the update and clears the wait before the next frame
 * is shown.
 */
#include "banc_widgets.h"

#include "kit/bulles.h"
#include "kit/garde.h"
#include "kit/chrono.h"
#include "kit/equa_triangle.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"

namespace widgetfixture {

namespace {

// The values are frame numbers and also the suffixes of the "ecran" buttons, so the order must
// match the timeline. kNombreEcrans aliases the last screen, 15 here; a screen added after kRegles
// must take over that alias or it gets no button.
enum Ecran {
    kTriangle404 = 1, kTriangle305, kTriangle410, kSerre404, kSerre410, kChrono310, kChronoTP2, kChronoSonar,
    kBulles, kAvert509, kBanc504, kQuestions504, kBoutons, kEchelle, kRegles, kNombreEcrans = kRegles
};

const char* const kBanc[] = {"becher", "supportG", "tub1", "tub2", "tub3", "tub4"};

}  // namespace

BancWidgets::BancWidgets()
{
    members().expose("etape", &etape);
    members().expose("ctrl1", &ctrl1);
    members().expose("ctrlBatClicUp", &ctrlBatClicUp);
    members().expose("ticksImg10", &ticksImg10);
    members().expose("ticksImg11", &ticksImg11);
    members().expose("clicsOption", &clicsOption);
    members().expose("clicsGo", &clicsGo);
    members().expose("attente", &attente);
    frameScript(1, [this] {
        stop();
        // Frame 1 must hold children ecran1 to ecran15, each with a "numero" field: the loop uses
        // them without a null check.
        for (int k = 1; k <= kNombreEcrans; ++k) {
            auto bt = child("ecran" + std::to_string(k));
            bt->child<rt::TextField>("numero")->setText(std::to_string(k));
            bt->setHandCursor(true);
            kit::attacherGarde(*bt, rt::Ev::Click, this, &BancWidgets::allerEcran);
        }
    });
    ecran(kTriangle404, "actualiserImg1", &BancWidgets::initialiserTriangle, nullptr);
    ecran(kTriangle305, "actualiserImg2", &BancWidgets::initialiserTriangle, &BancWidgets::actualiserTP305);
    ecran(kTriangle410, "actualiserImg3", &BancWidgets::initialiserTP410, nullptr);
    ecran(kSerre404, "actualiserImg4", &BancWidgets::initialiserTriangle, nullptr);
    ecran(kSerre410, "actualiserImg5", &BancWidgets::initialiserTriangle, nullptr);
    ecran(kChrono310, "actualiserImg6", &BancWidgets::initialiserChrono310, &BancWidgets::actualiserChrono);
    ecran(kChronoTP2, "actualiserImg7", &BancWidgets::initialiserChronoTP2, &BancWidgets::actualiserChrono);
    ecran(kChronoSonar, "actualiserImg8", &BancWidgets::initialiserChronoSonar, &BancWidgets::actualiserChrono);
    ecran(kBulles, "actualiserImg9", &BancWidgets::initialiserBulles, &BancWidgets::actualiserBulles);
    ecran(kAvert509, "actualiserImg10b", &BancWidgets::initialiserAvert509, &BancWidgets::actualiserAvert509);
    ecran(kBanc504, "actualiserImg10", &BancWidgets::initialiserBanc504, &BancWidgets::actualiserImg10);
    ecran(kQuestions504, "actualiserImg11", &BancWidgets::initialiserImg11, &BancWidgets::actualiserImg11);
    ecran(kBoutons, "actualiserImg13", &BancWidgets::initialiserBoutons, nullptr);
    ecran(kEchelle, "actualiserImg14", &BancWidgets::initialiserEchelle, &BancWidgets::actualiserEchelle);
    ecran(kRegles, "actualiserImg15", &BancWidgets::initialiserRegles, &BancWidgets::actualiserRegles);
}

void BancWidgets::ecran(int frame, const std::string& nomMiseAJour, void (BancWidgets::*initialiser)(),
                        void (BancWidgets::*actualiser)())
{
    // The script runs when the frame is reached, long after this call returns, so it captures the
    // name and the method pointers by value.
    frameScript(frame, [this, nomMiseAJour, initialiser, actualiser] {
        // Zeroed before the set-up, since some set-ups choose their own starting step, such as 3
        // or 11, which a later reset would wipe out.
        etape = 0;
        (this->*initialiser)();
        if (!actualiser) return;
        miseAJour_ = nomMiseAJour;
        // The key pairs this clip with the update's name; detacherMiseAJour must build the same
        // pair to remove the handler.
        on(rt::Ev::Tick, rt::HandlerKey{this, nomMiseAJour}, [this, actualiser](rt::Event&) { (this->*actualiser)(); });
    });
}

void BancWidgets::bouton(const std::string& nom, void (BancWidgets::*action)())
{
    auto bt = child(nom);
    bt->setHandCursor(true);
    kit::attacherGarde(*bt, rt::Ev::Click, this, action);
}

void BancWidgets::detacherMiseAJour(const std::string& nom)
{
    // nom may be a reference to miseAJour_ itself, as when quitterEcran calls, so the handler is
    // removed before the name is cleared. Another name leaves the record of the current update
    // intact.
    off(rt::Ev::Tick, rt::HandlerKey{this, nom});
    if (nom == miseAJour_) miseAJour_.clear();
}

// Every road out stops the screen's update and removes what its set-up stacked by code.
void BancWidgets::quitterEcran()
{
    if (!miseAJour_.empty()) detacherMiseAJour(miseAJour_);
    for (const char* nom : kBanc)
        if (auto piece = child(nom)) piece->removeFromParent();  // what the set-up had stacked
    // A leftover "TC310" would send the update of the next chronometer screen looking for
    // "chronometre", where that screen's set-up uses "chrono".
    attente.clear();
}

void BancWidgets::allerEcran(rt::Event& e)
{
    auto* bt = e.currentTarget;
    // The number follows the five letters of "ecran": "ecran12" gives "12", so frame 12. A name
    // with no readable number leaves the current screen untouched.
    auto n = bt ? rt::readTypedNumber(bt->name().substr(5)) : std::nullopt;
    if (!n) return;
    quitterEcran();
    gotoAndStop(int(*n));
}

// ---- formula triangle ----------------------------------------------------------

void BancWidgets::initialiserTriangle() { child<rt::Clip>("clipExplication")->gotoAndStop(1); }

void BancWidgets::actualiserTP305()
{
    child("clipExplication")->setVisible(child<kit::EquaTriangle>("triangle")->grandeur != 0);
}

void BancWidgets::initialiserTP410()
{
    initialiserTriangle();
    child<rt::Clip>("clipExplication.relation")->gotoAndStop(1);
}

// ---- chronometers ---------------------------------------------------------------

void BancWidgets::initialiserChrono310()
{
    bouton("btAttendre", &BancWidgets::attendre310);
    bouton("btAttendreSansCesse", &BancWidgets::attendre509);
}

void BancWidgets::attendre310()
{
    // Here the motor is started once, by the click; attendre509 leaves starting to
    // actualiserChrono, which does it on each tick.
    auto c = child<kit::ChronoTC310>("chronometre");
    c->initialiserMoteur();
    c->chronoMax = 2;
    c->moteur->start();
    attente = "TC310";
}

void BancWidgets::attendre509()
{
    auto c = child<kit::ChronoTC310>("chronometre");
    c->initialiserMoteur();
    c->chronoMax = 4;
    attente = "TC509";
}

void BancWidgets::initialiserChronoTP410(unsigned limite)
{
    // The limit also selects the lab: 2 binds btLancer and btRecommencer, any other value binds
    // btSonder. The chronometer stays hidden until the lab's launch button is clicked.
    auto c = child<kit::Chrono>("chrono");
    c->actionFin = false;
    c->chronoMax = limite;
    c->setVisible(false);
    bouton(limite == 2 ? "btLancer" : "btSonder", limite == 2 ? &BancWidgets::lancerTP2 : &BancWidgets::sonder);
    if (limite == 2) bouton("btRecommencer", &BancWidgets::recommencerTP2);
}

void BancWidgets::lancerTP2()
{
    child("chrono")->setVisible(true);
    etape = 1;
    attente = "TP2";
}

void BancWidgets::recommencerTP2()
{
    // Running the set-up again hides the chronometer and lowers actionFin; clearing attente then
    // keeps the next tick from starting the motor again.
    initialiserChronoTP2();
    child<kit::Chrono>("chrono")->chrono = 0;
    etape = 0;
    attente.clear();
}

void BancWidgets::sonder()
{
    child("chrono")->setVisible(true);
    attente = "sonar";
}

// The labs' step machines while they wait on the chronometer.
void BancWidgets::actualiserChrono()
{
    if (attente == "TC310" || attente == "TC509") {
        auto c = child<kit::Chrono>("chronometre");
        if (attente == "TC509") c->moteur->start();
        if (c->actionFin) etape = 2;
    } else if (attente == "TP2") {
        auto c = child<kit::Chrono>("chrono");
        c->moteur->start();
        if (etape == 1 && c->actionFin) etape = 2;  // goes on and leaves the timer running
    } else if (attente == "sonar") {
        auto c = child<kit::Chrono>("chrono");
        c->moteur->start();
        // attente stays "sonar" after the stop, so the following tick calls start again, and the
        // counter rises on each tick that finds actionFin set.
        if (c->actionFin) {
            c->moteur->stop();
            ++ctrlBatClicUp;
        }
    }
}

// ---- bubbles ----------------------------------------------------------------------

void BancWidgets::initialiserBulles()
{
    bouton("btCourt", &BancWidgets::texteCourt);
    bouton("btLong", &BancWidgets::texteLong);
    texteCourt();
    auto eq = child<rt::Clip>("bulleEquation.equation");
    eq->gotoAndStop(11);
    eq->setY(40);
    eq->setVisible(true);
}

void BancWidgets::texteCourt()
{
    child<rt::TextField>("bulleExplic.etiquette")->setText("Le zinc réagit avec l’acide.");
    child<rt::TextField>("bulleEquation.etiquette")->setText("Équilibre l’équation.");
}

void BancWidgets::texteLong()
{
    // Only the explanation grows, from one line to three; the equation bubble keeps its text.
    child<rt::TextField>("bulleExplic.etiquette")
        ->setText("Le zinc réagit avec l’acide.\nIl se forme du dihydrogène.\nLes ions chlorure restent.");
}

void BancWidgets::actualiserBulles()
{
    auto bulle = child<rt::Clip>("bulle");
    // The label is written only while the bubble is on frame 2, and again on each tick spent
    // there.
    if (bulle->currentFrame() == 2)
        bulle->child<rt::TextField>("etiquette")
            ->setText("d : la distance parcourue par le son\nv : la vitesse du son\nt : la durée du trajet");
}

// ---- warning panels -------------------------------------------------------------

void BancWidgets::initialiserAvert509()
{
    etape = 3;
    child("avertissement")->setVisible(false);
    child("barreMenu.btVerif")->setVisible(false);
    child("barreMenu.btQuestions")->setVisible(true);
    kit::attacherGarde(*child("barreMenu.btQuestions"), rt::Ev::Click, this, &BancWidgets::montrerQuestions);
}

void BancWidgets::montrerQuestions()
{
    child("barreMenu.btQuestions")->setVisible(false);
    child("barreMenu.btVerif")->setVisible(true);
}

// The measurements never complete here: asking for the questions shows the panel.
void BancWidgets::actualiserAvert509()
{
    // btVerif's visibility serves as the flag that montrerQuestions raises, so the panel appears
    // on the tick after the click. A step of 8 would hide it.
    bool demandees = child("barreMenu.btVerif")->visible();
    child("avertissement")->setVisible(demandees && etape != 8);
}

void BancWidgets::initialiserBanc504()
{
    // Each piece is given the index it already has, so the stacking order does not change.
    for (const char* nom : kBanc) setChildIndex(child(nom).get(), childIndex(child(nom).get()));
    child("avertissement")->setVisible(false);
    bouton("btMesurer", &BancWidgets::mesurerTube);
    child("barreMenu.btQuestions")->setVisible(true);
    kit::attacherGarde(*child("barreMenu.btQuestions"), rt::Ev::Click, this, &BancWidgets::demanderQuestions504);
}

void BancWidgets::mesurerTube()
{
    // One click moves one mark: the first still on frame 1 goes to frame 2. After two clicks cac1
    // and cac2 are done and the third takes cac3; a fifth changes nothing.
    for (int k = 1; k <= 4; ++k) {
        auto cac = child<rt::Clip>("avertissement.cac" + std::to_string(k));
        if (cac->currentFrame() == 1) {
            cac->gotoAndStop(2);
            return;
        }
    }
}

void BancWidgets::demanderQuestions504() { child("avertissement")->setVisible(true); }

void BancWidgets::initialiserImg11() { etape = 11; }

// ---- small widgets ---------------------------------------------------------------

void BancWidgets::initialiserBoutons()
{
    child("bt_MD1")->setHandCursor(true);
    child("bt_MD1")->child<rt::TextField>("texteOption")->setText("Méthode 1 :\nLe triangle des grandeurs");
    kit::attacherGarde(*child("bt_MD1"), rt::Ev::Click, this, &BancWidgets::compterOption);
    kit::attacherGarde(*child("btLancer"), rt::Ev::Click, this, &BancWidgets::compterGo);
    child<rt::TextField>("reponse1.titre")->setText("pH = ");
}

void BancWidgets::initialiserEchelle()
{
    ctrl1 = false;
    child("echelle.curseur")->setX(0);
}

void BancWidgets::actualiserEchelle()
{
    // Twenty units of x make one pH step, with 7 at x = 0: -140 gives 0, 140 gives 14, and 50
    // gives 9.5, rounded up to 10. The reading stays empty while ctrl1 is false.
    double ph = rt::roundHalfUp((child("echelle.curseur")->x() + 140) / 20);
    child<rt::TextField>("lecture")->setText(ctrl1 ? "pH = " + rt::numberToText(ph) : "");
}

void BancWidgets::initialiserRegles()
{
    child<rt::Clip>("regle")->gotoAndStop(1);
    child<rt::Clip>("regle406")->gotoAndStop(1);
}

// Publishes the ruler's frame counted from zero: frame 1 gives step 0, frame 3 gives step 2.
void BancWidgets::actualiserRegles() { etape = child<rt::Clip>("regle")->currentFrame() - 1; }

}  // namespace widgetfixture
