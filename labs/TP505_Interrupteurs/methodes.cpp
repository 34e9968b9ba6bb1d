/*
 * Runs the two method screens, where the pupil works simple circuits before the exercises. In the
 * first, two switches must each have been closed once before the example buttons appear, and these
 * choose the drawing and its explanation. In the second, hovering over a component shows its
 * symbol while a press on bt1 runs the circuit. Handlers change etape and clip frames; the polled
 * actualiser methods turn etape into the displayed lines.
 */
#include "kit/arreter_sur_image.h"
#include "kit/nom_instance.h"
#include "platform/core/text_field.h"
#include "tp505.h"

namespace tp505 {

void TP505::definirMethodes()
{
    definirEcran(2, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserMet1(); },
                     .actualiser = [this] { actualiserMet1(); },
                     .mise = kit::MiseEnLignes::LigneVide});
    definirEcran(3, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserMet2(); },
                     .actualiser = [this] { actualiserMet2(); },
                     .mise = kit::MiseEnLignes::Suivies});
}

// ---------------------------------------------------------------- Méthode 1

void TP505::initialiserMet1()
{
    champ("affichage")->setMouseEnabled(false);
    auto feuille = child<rt::Clip>("schema2");
    feuille->gotoAndStop(1);
    feuille->child<rt::TextField>("etiquette")->setText("");
    etape = 0;
    // Flags 1 and 2 record the switches tried, 3 and 4 the examples opened.
    for (int i = 1; i <= 4; ++i) ctrl[std::size_t(i)] = false;
    child("btEx1")->on(rt::Ev::Click, this, &TP505::allerAnimImg2);
    child("btEx2")->on(rt::Ev::Click, this, &TP505::allerAnimImg2);
}

void TP505::actualiserMet1()
{
    child<rt::TextField>("etiquetEtape")->setText(std::to_string(etape));
    if (etape == 0) {
        ecrireLignes("mess_MD10", "", "", "");
        child("btEx1")->setVisible(false);
        child("btEx2")->setVisible(false);
        // The flag is kept when the switch is opened again, so the two switches need not be closed
        // at the same time.
        if (child<rt::Clip>("schema2.int1")->currentFrame() == 2) ctrl[1] = true;
        if (child<rt::Clip>("schema2.int2")->currentFrame() == 2) ctrl[2] = true;
        if (ctrl[1] && ctrl[2]) etape = 1;
    }
    // A separate test rather than an else, so the pass that completes step 0 already shows the
    // buttons and the new text.
    if (etape == 1) {
        ecrireLignes("mess_MD10", "", "", "mess_MD11");
        child("btEx1")->setVisible(true);
        child("btEx2")->setVisible(true);
    }
    if (etape == 2) ecrireLignes("mess_MD10", "", "mess_MD12", "");
    if (etape == 3) ecrireLignes("mess_MD10", "", "mess_MD13", "");
    if (ctrl[3] && ctrl[4]) ligne4 = message("mess_MD02");
}

// Opens the example named by the button's digit: btEx1 gives frame 2 and step 2, btEx2 frame 3 and
// step 3. The pupil may go back and forth between them, as the flags keep what has been opened.
void TP505::allerAnimImg2(rt::Event& e)
{
    if (!e.currentTarget) return;
    auto feuille = child<rt::Clip>("schema2");
    unsigned k = kit::chiffreDuNom(*e.currentTarget, 4);
    if (k == 1) {
        feuille->gotoAndStop(2);
        ctrl[3] = true;
        etape = 2;
    } else if (k == 2) {
        feuille->gotoAndStop(3);
        ctrl[4] = true;
        etape = 3;
    }
}

// ---------------------------------------------------------------- Méthode 2

void TP505::initialiserMet2()
{
    champ("affichage")->setMouseEnabled(false);
    auto feuille = child<rt::Clip>("schemaDipole");
    feuille->setVisible(false);
    feuille->gotoAndStop(1);
    etape = 0;
    // Component names count from 0, so the five are dipole0 to dipole4 with bt0 to bt4.
    for (int k = 0; k < 5; ++k) {
        std::string c = std::to_string(k);
        child<rt::Clip>("dipole" + c)->gotoAndStop(1);
        auto bt = child("bt" + c);
        bt->on(rt::Ev::Enter, this, &TP505::montrerSchema);
        bt->on(rt::Ev::Release, this, &TP505::masquerSchema);
        bt->on(rt::Ev::Leave, this, &TP505::masquerSchema);
    }
    // bt1 has this handler on top of the three above: it shows its symbol like the others and also
    // works the switch.
    child("bt1")->on(rt::Ev::Press, this, &TP505::allerOnOff1);
}

void TP505::actualiserMet2()
{
    child<rt::TextField>("etiquetEtape")->setText(std::to_string(etape));
    if (etape == 0) ecrireLignes("mess_MD20", "", "mess_MD21", "");
    if (etape == 1) ecrireLignes("", "mess_MD22", "", "mess_MD01");
}

// Frames count from 1 and buttons from 0, hence the added 1: bt0 shows frame 1, bt4 frame 5.
void TP505::montrerSchema(rt::Event& e)
{
    if (!e.currentTarget) return;
    kit::arreterSurImage(*this, "schemaDipole", int(kit::chiffreDuNom(*e.currentTarget, 2)) + 1, true);
}

void TP505::masquerSchema() { child("schemaDipole")->setVisible(false); }

// Toggles the circuit. The switch's frame is the only memory of its state, 1 for open and 2 for
// closed, and the bulb and motor are set from it together. etape moves to 1 at the first press and
// stays there when the switch is opened again.
void TP505::allerOnOff1()
{
    etape = 1;
    auto inter = child<rt::Clip>("dipole1");
    auto ampoule = child<rt::Clip>("dipole2.ampoule");
    auto moteur = child<rt::Clip>("dipole3");
    if (inter->currentFrame() == 1) {
        inter->gotoAndStop(2);
        ampoule->gotoAndStop(2);
        moteur->play();
    } else {
        inter->gotoAndStop(1);
        ampoule->gotoAndStop(1);
        moteur->stop();
    }
}

}  // namespace tp505
