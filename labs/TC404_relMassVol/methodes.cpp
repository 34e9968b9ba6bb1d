/*
 * Runs three lesson screens, each with a function that sets it up and one that refreshes it. The
 * set-up goes through preparerMethode, which puts away the keypad and the other shared controls;
 * the refresh derives the texts and clip frames from what the user has done. The first screen
 * reads its step from the frame of regle, the second from the triangle's grandeur, and the third
 * from presses that allerExemple records in etape and ctrl.
 */
#include "kit/arreter_sur_image.h"
#include "kit/equa_triangle.h"
#include "platform/core/clip.h"
#include "tc404.h"

namespace tc404 {

namespace {
// Méthode 1, by step: ligne1, ligne2, ligne3.
const char* const kLignesMet1[7][3] = {
    {"message005", "", ""},   {"mess_MD10", "mess_MD11", ""}, {"mess_MD12", "mess_MD13", ""},
    {"mess_MD14", "mess_MD15", ""}, {"mess_MD16", "", ""},   {"mess_MD16", "", ""},
    {"mess_MD16", "", "mess_MD02"},
};
}  // namespace

void TC404::preparerMethode()
{
    bouton("btSuite")->setVisible(false);
    child("affichage")->setMouseEnabled(false);
    child("barreMenu")->setMouseEnabled(false);
    auto k = clavier();
    k->setVisible(false);
    k->gotoAndStop(1);
    k->setPosition(90, 370);
    if (auto tableau = child("tableauMV")) tableau->setVisible(false);  // not on every Méthode screen
}

// ---------------------------------------------------------------- Méthode 1: density

void TC404::initialiserImg2()
{
    preparerMethode();
    child<rt::Clip>("regle")->gotoAndStop(1);
    child<rt::Clip>("animMV")->gotoAndStop(1);
    etape = 0;
}

void TC404::actualiserImg2()
{
    // Frame 1 of regle is step 0 and frame 7 is step 6, the last row of kLignesMet1. On a frame
    // outside that range the texts and animMV stay as they were.
    etape = child<rt::Clip>("regle")->currentFrame() - 1;
    if (etape < 0 || etape > 6) return;
    const auto& l = kLignesMet1[etape];
    ecrireLignes(l[0], l[1], l[2], "");
    child<rt::Clip>("animMV")->gotoAndStop(etape + 1);
}

// ---------------------------------------------------------------- Méthode 2: the triangle

void TC404::initialiserImg3()
{
    preparerMethode();
    kit::arreterSurImage(*this, "clipExplication", 1, true);
}

void TC404::actualiserImg3()
{
    unsigned grandeur = child<kit::EquaTriangle>("triangle")->grandeur;
    static const char* const kLigne1[] = {"mess_MD20", "mess_MD21", "mess_MD22", "mess_MD23"};
    // A value above 3 counts as 0, nothing chosen, before it indexes the four texts.
    if (grandeur > 3) grandeur = 0;
    ecrireLignes(kLigne1[grandeur], "", "", grandeur == 0 ? "mess_MD01" : "");
    auto calcul = child<rt::Clip>("aniCalcul");
    calcul->setVisible(grandeur != 0);
    calcul->gotoAndStop(grandeur == 0 ? 1 : int(grandeur));
}

// ---------------------------------------------------------------- Méthode 3: proportionality

void TC404::initialiserImg4()
{
    preparerMethode();
    child<rt::Clip>("aniMet3")->gotoAndStop(1);
    etape = 0;
    for (int k = 1; k <= 4; ++k) {
        ctrl[std::size_t(k)] = false;
        auto bt = child("btAvis" + std::to_string(k));
        bt->on(rt::Ev::Press, this, &TC404::allerExemple);
    }
}

void TC404::allerExemple(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    // The prefix btAvis fills indexes 0 to 5, so index 6 is the digit: btAvis3 gives k = 3 and
    // shows frame 4.
    if (nom.size() < 7 || nom[6] < '1' || nom[6] > '4') return;
    int k = nom[6] - '0';
    etape = 1;
    child<rt::Clip>("aniMet3")->gotoAndStop(k + 1);
    ctrl[std::size_t(k)] = true;
}

void TC404::actualiserImg4()
{
    if (etape == 0) {
        ecrireLignes("mess_MD30", "mess_MD31", "", "");
        return;
    }
    ligne1 = message("mess_MD32");
    ligne2 = message("mess_MD33");
    // The closing text waits until all four examples have been opened, in whatever order.
    bool tous = ctrl[1] && ctrl[2] && ctrl[3] && ctrl[4];
    ligne4 = tous ? message("mess_MD02") : "";
}

}  // namespace tc404
