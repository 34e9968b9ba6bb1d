/*
 * Runs the two method screens, each with an initialiser that resets it and an actualiser that
 * redraws it on every pass. The first turns the cursor's position on the scale into a pH, then
 * into a meter reading and a number of changed tokens. The second takes its step from the ruler's
 * frame and looks up in a table the texts, beakers, arrows and magnifier to show.
 */
#include <array>
#include <cmath>

#include "kit/bt_regle.h"
#include "platform/core/text_field.h"
#include "tc311.h"

namespace tc311 {

namespace {
// The tokens that turn from hydrogen to hydroxide, one more at each pH unit from pH 0.
constexpr std::array<int, 15> kOrdreJetons{7, 10, 13, 4, 2, 15, 5, 12, 6, 16, 1, 9, 3, 8, 14};

// The pH that the cursor's x stands for; a boundary belongs to the band nearer to pH 7.
int phDuCurseur(double x)
{
    // Bands are 20 wide around a neutral band from -10 to 10. For x = 30, ceil(20 / 20) = 1 gives
    // pH 8, while x = 31 gives ceil(1.05) = 2 and pH 9. The clamps hold the result within 0 to 14
    // beyond the last bands.
    if (x >= -10 && x <= 10) return 7;
    if (x < -10) return std::max(0, 7 - int(std::ceil((-10 - x) / 20)));
    return std::min(14, 7 + int(std::ceil((x - 10) / 20)));
}
}  // namespace

void TC311::definirMethodes()
{
    kit::Ecran e;
    e.boutons = {"btIndex", "btFin"};
    e.mise = kit::MiseEnLignes::Aucune;
    e.initialiser = [this] { initialiserImg2(); };
    e.actualiser = [this] { actualiserImg2(); };
    definirEcran(2, e);
    // Only the two callbacks change; the buttons and the layout set above serve both screens.
    e.initialiser = [this] { initialiserImg3(); };
    e.actualiser = [this] { actualiserImg3(); };
    definirEcran(3, e);
}

// ---------------------------------------------------------------- Méthode 1: the pH scale

void TC311::initialiserImg2()
{
    preparerTexte();
    child("echelle.curseur")->setX(0);
    child<rt::Clip>("phMetre")->gotoAndStop(2);
    child<rt::TextField>("phMetre.etiquette")->setText("7.00");
    child("animIons2")->setVisible(true);
    child("animIons2.fond")->setVisible(false);
    for (int k = 1; k <= 16; ++k) child<rt::Clip>("animIons2.at" + std::to_string(k))->gotoAndStop(1);
    // The first eight tokens of the order are those of pH 0 to 7, which matches the 7.00 on the
    // meter.
    for (std::size_t k = 0; k < 8; ++k)
        child<rt::Clip>("animIons2.at" + std::to_string(kOrdreJetons[k]))->gotoAndStop(2);
    ctrl[1] = false;
    ligne1 = message("mess_MD10");
    ligne2 = message("mess_MD11");
    ligne3 = message("mess_MD12");
}

void TC311::actualiserImg2()
{
    lectureEtape(ctrl[1]);
    // The lines are written before they are worked out below, so a change of text shows on the
    // next pass.
    champ("affichage2")->setText(ligne1 + "\n" + ligne2 + "\n\n" + ligne3 + "\n\n" + ligne4);
    double x = child("echelle.curseur")->x();
    int ph = phDuCurseur(x);
    if (ctrl[1]) {
        ligne3.clear();
        // Outside pH 7 the sign of x is enough: x = -25 reads pH 6 and takes mess_MD14, x = 25
        // reads pH 8 and takes mess_MD15.
        ligne4 = message(ph == 7 ? "mess_MD13" : x < -10 ? "mess_MD14" : "mess_MD15");
    } else {
        ligne3 = message("mess_MD12");
        ligne4 = message("mess_MD01");
    }
    child<rt::TextField>("phMetre.etiquette")->setText(std::to_string(ph) + ".00");
    // Indexed by token number, with entry 0 unused. pH 0 marks one token and pH 14 marks fifteen;
    // token 11 is not in the order and so stays on frame 1.
    std::array<bool, 17> jeton{};
    for (int k = 0; k <= ph && k < 15; ++k) jeton[std::size_t(kOrdreJetons[std::size_t(k)])] = true;
    // One frame per token: frame 1 then 2 would rebuild the tokens at every tick.
    for (int k = 1; k <= 16; ++k) child<rt::Clip>("animIons2.at" + std::to_string(k))->gotoAndStop(jeton[std::size_t(k)] ? 2 : 1);
}

// ---------------------------------------------------------------- Méthode 2: acid and soda

void TC311::initialiserImg3()
{
    preparerTexte();
    child<rt::Clip>("regle")->gotoAndStop(1);
    const char* lectures[] = {"2.0", "12.0", "7.0"};
    for (int b = 1; b <= 3; ++b) {
        std::string nom = "becher" + std::to_string(b);
        child<rt::Clip>(nom)->gotoAndStop(b);
        child<rt::Clip>(nom + ".phMetre")->gotoAndStop(2);
        child<rt::TextField>(nom + ".phMetre.etiquette")->setText(lectures[b - 1]);
        child<rt::TextField>(nom + ".etiquette")->setText(std::to_string(b));
    }
    child<rt::Clip>("explicEau")->gotoAndStop(1);
    etape = 0;
    auto loupe = child("bt_Loupe");
    loupe->on(rt::Ev::Press, this, &TC311::zoomerPlus);
    loupe->on(rt::Ev::Leave, this, &TC311::zoomerMoins);
}

void TC311::actualiserImg3()
{
    lectureEtape(ctrl[1]);
    champ("affichage")->setText(ligne1 + "\n" + ligne2 + "\n" + ligne3 + "\n\n" + ligne4);
    // Ruler frames count from 1 and steps from 0, so frames 1 to 5 select the five rows of scenes.
    etape = child<rt::Clip>("regle")->currentFrame() - 1;
    struct Scene {
        const char* l1;
        const char* l2;
        const char* l3;
        const char* l4;
        bool b1, b2, b3, fleches;
        double loupe;  // 0: hidden
    };
    static const Scene scenes[] = {
        {"mess_MD200", "", "mess_MD201", "mess_MD03", false, false, false, false, 0},
        {"mess_MD210", "mess_MD211", "mess_MD212", "", true, false, false, false, 210},
        {"mess_MD220", "mess_MD211", "mess_MD212", "", false, true, false, false, 600},
        {"mess_MD230", "mess_MD211", "mess_MD232", "", true, true, true, true, 400},
        {"mess_MD240", "mess_MD241", "mess_MD242", "mess_MD02", false, false, true, false, 400},
    };
    // A ruler frame outside the table leaves the scene as it was rather than reading past its end.
    if (etape < 0 || etape > 4) return;
    const Scene& s = scenes[etape];
    ligne1 = message(s.l1);
    ligne2 = message(s.l2);
    ligne3 = message(s.l3);
    ligne4 = message(s.l4);
    // From step 3 the first two beakers go to their frame 5 and lose their meters.
    bool vides = etape >= 3;
    child<rt::Clip>("becher1")->gotoAndStop(vides ? 5 : 1);
    child<rt::Clip>("becher2")->gotoAndStop(vides ? 5 : 2);
    // Here the step is also the frame wanted: 3 for the mixing, 4 for the step after it.
    if (etape >= 3) child<rt::Clip>("becher3")->gotoAndStop(etape);
    child("becher1")->setVisible(s.b1);
    child("becher2")->setVisible(s.b2);
    child("becher3")->setVisible(s.b3);
    child("becher1.phMetre")->setVisible(!vides);
    child("becher2.phMetre")->setVisible(!vides);
    child("fleche1")->setVisible(s.fleches);
    child("fleche2")->setVisible(s.fleches);
    auto loupe = child("bt_Loupe");
    loupe->setVisible(s.loupe > 0);
    if (s.loupe > 0) loupe->setX(s.loupe);

    auto eau = child<rt::Clip>("explicEau");
    eau->setVisible(etape == 4);
    if (etape != 4) return;
    // Until the ruler's fourth button exists with ctrlUP set, the animation waits on frame 1.
    // After that it moves one frame per pass and halts on the last, and clearing ctrlUP rewinds
    // it.
    auto bouton4 = child<kit::BtRegle>("regle.btRegle4");
    if (!bouton4 || !bouton4->ctrlUP)
        eau->gotoAndStop(1);
    else if (eau->currentFrame() < eau->totalFrames())
        eau->nextFrame();
    else
        eau->stop();
}

}  // namespace tc311
