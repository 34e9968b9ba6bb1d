// The three Méthode screens: ion tests, the pH scale, the dihydrogen test.
#include <array>
#include <cmath>

#include "anim.h"
#include "classes.h"
#include "kit/arreter_sur_image.h"
#include "platform/core/text_field.h"
#include "tc310.h"

namespace tc310 {

namespace {

// Hydrogen markers turn into hydroxide markers in this order as the pH rises.
constexpr int kOrdreHydroxyde[] = {7, 10, 13, 4, 2, 15, 5, 12, 6, 16, 1, 9, 3, 8, 14};

}  // namespace

// ---------------------------------------------------------------- Méthode 1

void TC310::initialiserImg2()
{
    child("affichage")->setMouseEnabled(false);
    child("clavier")->setVisible(false);
    etape = 0;
    // Slots 1 to 8 follow the card numbers. A slot turns true when its card has shown its result,
    // and the screen is complete when all eight have.
    for (int k = 1; k <= 8; ++k) ctrl[std::size_t(k)] = false;
    const rt::Rgb teintes[] = {bleuFonc, blanc, vert, rouille, blanc, blanc, blanc};
    for (int k = 1; k <= 8; ++k) {
        auto carte = child<RecIons>("anim" + std::to_string(k));
        if (!carte) continue;
        // Card k shows test k. The script on that frame, RecIons::armer(), lowers ctrlDepart and
        // arms the button, so the test waits for a click.
        carte->gotoAndStop(k);
        carte->stop();
        kit::arreterSurImage(*carte, "formule", k, false);
        if (auto ph = carte->child("pHmetre")) ph->setVisible(false);  // the cards of a measured pH
        carte->child("tube.etiket")->setVisible(false);
        carte->child("tube.fondEtik")->setVisible(false);
        auto p = kit::arreterSurImage(*carte, "tube.precipite", 1, false);
        // teintes holds seven colours, for cards 1 to 7: card 3 takes teintes[2], green. Card 8
        // would index past the end.
        if (k <= 7) p->setTint(teintes[k - 1]);
    }
}

void TC310::actualiserImg2()
{
    lignes(message("mess_MD10"), message("mess_MD11"));
    bool toutes = true;
    for (int k = 1; k <= 8; ++k) {
        auto carte = child<RecIons>("anim" + std::to_string(k));
        // ctrlDepart stays up after the click, so successive calls keep the precipitate playing.
        // On its last frame it is stopped, the formula appears and the slot is set; before that
        // the test does not count as done.
        if (carte && carte->ctrlDepart) {
            if (k <= 7) {
                auto p = carte->child<rt::Clip>("tube.precipite");
                if (p->currentFrame() < p->totalFrames()) {
                    p->setVisible(true);
                    p->play();
                } else {
                    p->stop();
                    carte->child("formule")->setVisible(true);
                    ctrl[std::size_t(k)] = true;
                }
            } else {
                // Card 8 has no animation to wait for: the reading and the formula appear at once,
                // and its slot is set in the same call.
                auto ecran = kit::arreterSurImage(*carte, "pHmetre", 2, true);
                ecran->child<rt::TextField>("etiquette")->setText("1.44");
                carte->child("formule")->setVisible(true);
                ctrl[8] = true;
            }
        }
        toutes = toutes && ctrl[std::size_t(k)];
    }
    // Replaces the instructions set at the top of this call, so it has to come after the loop.
    if (toutes) lignes("", message("mess_MD02"));
}

// ---------------------------------------------------------------- Méthode 2

void TC310::initialiserImg3()
{
    auto aff = child<rt::TextField>("affichage");
    aff->setMouseEnabled(false);
    aff->setText("");
    child("clavier")->setVisible(false);
    // Cursor position 0 is pH 7 in lecturePH(), so the text and the markers set below agree with
    // the first update.
    child("echelle.curseur")->setX(0);
    child<rt::TextField>("phMetre.etiquette")->setText("7.00");
    child<rt::Clip>("phMetre")->gotoAndStop(2);
    child("animIons2")->setVisible(true);
    child("animIons2.fond")->setVisible(false);
    montrerIons(7);
    ctrl[1] = false;
    lignes(message("mess_MD20") + "\n", message("mess_MD21") + "\n\n", message("mess_MD22") + "\n\n");
}

int TC310::lecturePH(double x)
{
    // Twenty units of cursor travel make one pH step. Taking 0.5 off before rounding up leaves an
    // exact half on the lower step: x = 30 gives 1.5, then 1, so pH 8, while x = 31 gives 1.55,
    // then 2, so pH 9. Negative positions mirror this, -30 giving 6.
    double ecart = x / 20;
    // Halves go toward 7.
    double pas = std::ceil(std::fabs(ecart) - 0.5);
    int p = 7 + int(ecart < 0 ? -pas : pas);
    // Holds the reading on the scale when the cursor goes further: x = 160 works out at 15 and is
    // returned as 14.
    return std::clamp(p, 0, 14);
}

void TC310::montrerIons(int p)
{
    std::array<bool, 17> hydroxyde{};
    // A pH of p turns p + 1 markers into hydroxide. At 7 that is eight of the sixteen, the even
    // split of a neutral solution. At 14 it is fifteen, and marker 11, which is not in the order
    // table, stays hydrogen. The second bound keeps i inside that table, and slot 0 of the array
    // is unused because markers count from 1.
    for (int i = 0; i <= p && i < 15; ++i) hydroxyde[std::size_t(kOrdreHydroxyde[i])] = true;
    // One frame per token: frame 1 then 2 would rebuild the tokens at every tick.
    for (int n = 1; n <= 16; ++n)
        child<rt::Clip>("animIons2.at" + std::to_string(n))->gotoAndStop(hydroxyde[std::size_t(n)] ? 2 : 1);
}

void TC310::actualiserImg3()
{
    // Shows the lines as they stood on entry; ligne3 and ligne4 are worked out below, so a cursor
    // move reaches this text one call later than the meter.
    child<rt::TextField>("affichage2")->setText(ligne1 + ligne2 + ligne3 + ligne4);
    double x = child("echelle.curseur")->x();
    if (ctrl[1]) {
        ligne3.clear();
        // The limits of 10 are half a pH step, which keeps the text in line with lecturePH(): x =
        // 10 reads 7 and is neutral, x = 11 reads 8 and is basic.
        ligne4 = message(x < -10 ? "mess_MD24" : x > 10 ? "mess_MD25" : "mess_MD23");
    } else {
        ligne3 = message("mess_MD22") + "\n\n";
        ligne4 = message("mess_MD01");
    }
    int p = lecturePH(x);
    child<rt::TextField>("phMetre.etiquette")->setText(std::to_string(p) + ".00");
    montrerIons(p);
}

// ---------------------------------------------------------------- Méthode 3

void TC310::initialiserImg4()
{
    etape = 0;
    auto aff = child<rt::TextField>("affichage");
    aff->setMouseEnabled(false);
    aff->setText("");
    child("clavier")->setVisible(false);
    poserTubeGaz();
    auto allumette = child<rt::Clip>("mainAllum");
    allumette->gotoAndStop(1);
    child<rt::Clip>("mainAllum.mainSeule")->gotoAndStop(1);
    allumette->setPosition(450, 366);
    allumette->setAlpha(1);
    allumette->setVisible(false);
    lacherEnCours_ = nullptr;
}

void TC310::poserTubeGaz()
{
    auto tube = child<rt::Clip>("tubeGaz1");
    tube->gotoAndStop(1);
    child<rt::Clip>("tubeGaz1.tube0")->gotoAndStop(1);
    tube->setRotation(45);
    tube->setPosition(260, 245);
}

void TC310::actualiserImg4()
{
    // Both flags come from the step on entry, so a step reached during this call changes them at
    // the next one.
    armerAllumette(etape == 0, etape == 1);
    auto allumette = child<rt::Clip>("mainAllum");

    auto tube = child<rt::Clip>("tubeGaz1");
    if (etape == 0) {
        lignes(message("mess_MD30"), "", message("mess_MD31"));
        // Repeated at each call of this step, which holds the tube at its start until the match
        // reaches frame 15.
        poserTubeGaz();
        if (allumette->currentFrame() == 15) {
            allumette->stop();
            etape = 1;
        }
    }
    // The steps are separate tests, not else branches, so a call that ends one step goes straight
    // on to the next.
    if (etape == 1) {
        // Entering this corner already sets the tube playing. The step itself ends when the match
        // stands exactly at (260, 210), the tube's own x and 35 less in y; merely being near does
        // not count.
        if (allumette->x() < 400 && allumette->y() < 300) {
            jouerJusquAuBout(*tube);
            ligne3.clear();
        }
        if (allumette->x() == 260 && allumette->y() == 210) {
            allumette->play();
            etape = 2;
        }
    }
    if (etape == 2) {
        lignes(message("mess_MD32"), "", "", message("mess_MD02"));
        jouerJusquAuBout(*tube);
        // The visibility test skips a match that is already hidden, even if it still stands on its
        // last frame.
        if (allumette->visible() && allumette->currentFrame() == allumette->totalFrames()) eteindre(*allumette);
    }
}

}  // namespace tc310
