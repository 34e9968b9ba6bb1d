/*
 * Moves the volume method forward through etape, which actualiserImg5 reads at each pass. Step 0
 * lets the pupil drag the solid; a drop inside the cylinder's zone sets step 1, where the level
 * rises while the solid slides away and fades. Once it is gone, step 2 offers the calculation
 * button, whose press sets step 3 and the second method. initialiserImg5 must run first, as it
 * puts the clips and etape back to their starting state.
 */
#include <algorithm>

#include "kit/deposer.h"
#include "platform/core/clip.h"
#include "tc404.h"

namespace tc404 {

// Méthode 4: a solid carried into the graduated cylinder, then its volume worked out two ways.
namespace {
constexpr double kCubeX = 450, kCubeY = 350;
constexpr double kCubeDansEprouvetteX = 265, kCubeDansEprouvetteY = 130;
constexpr double kRetraitX = 650;
}  // namespace

void TC404::initialiserImg5()
{
    preparerMethode();
    child<rt::Clip>("eprouvette8")->gotoAndStop(1);
    auto cube = child<rt::Clip>("mainCube");
    // Restores what step 1 changed: the solid ends up moved, faded, hidden and deaf to the mouse.
    cube->gotoAndStop(1);
    cube->setPosition(kCubeX, kCubeY);
    cube->setAlpha(1);
    cube->setVisible(true);
    cube->setMouseEnabled(true);
    child<rt::Clip>("methode1")->gotoAndStop(1);
    child("methode1")->setVisible(false);
    child("btCalculer")->setVisible(false);
    child("methode2")->setVisible(false);
    auto loupe = child("bt_Loupe");
    loupe->on(rt::Ev::Press, this, &TC404::zoomer);
    loupe->on(rt::Ev::Release, this, &TC404::dezoomer);
    loupe->on(rt::Ev::Leave, this, &TC404::dezoomer);
    etape = 0;
}

// The cylinder's normal scale on this screen is 2, not 1, so dezoomer goes back to 2.
void TC404::zoomer() { child("eprouvette8")->setScale(4); }
void TC404::dezoomer() { child("eprouvette8")->setScale(2); }

void TC404::montrerMainCube() { child<rt::Clip>("mainCube")->gotoAndStop(2); }
void TC404::masquerMainCube() { child<rt::Clip>("mainCube")->gotoAndStop(1); }

void TC404::deplacerMainCube()
{
    auto cube = child<rt::Clip>("mainCube");
    cube->gotoAndStop(3);
    cube->startDrag(false);
}

void TC404::lacherMainCube()
{
    auto cube = child<rt::Clip>("mainCube");
    double x = cube->x(), y = cube->y();
    // The bounds are strict: a drop at x = 220 misses, while the resting place (265, 130) lies
    // inside.
    bool dessus = x > 220 && x < 310 && y > 100 && y < 150;
    if (kit::deposerOuRamener(*cube, dessus, {kCubeDansEprouvetteX, kCubeDansEprouvetteY}, {kCubeX, kCubeY})) {
        cube->gotoAndStop(4);
        etape = 1;
    } else {
        cube->gotoAndStop(1);
    }
}

void TC404::afficherCalcul() { etape = 3; }

// Takes off the handlers that step 0 put on; otherwise a new press would restart the drag while
// the solid slides away.
void TC404::retirerMainCube()
{
    auto cube = child<rt::Clip>("mainCube");
    cube->off(rt::Ev::Enter, this, &TC404::montrerMainCube);
    cube->off(rt::Ev::Leave, this, &TC404::masquerMainCube);
    cube->off(rt::Ev::Press, this, &TC404::deplacerMainCube);
    cube->off(rt::Ev::Release, this, &TC404::lacherMainCube);
    cube->setHandCursor(false);
    cube->setMouseEnabled(false);
}

void TC404::actualiserImg5()
{
    auto cube = child<rt::Clip>("mainCube");
    auto eprouvette = child<rt::Clip>("eprouvette8");
    if (etape == 0) {
        ecrireLignes("mess_MD40", "mess_MD41", "mess_MD42", "message004");
        cube->setHandCursor(true);
        cube->on(rt::Ev::Enter, this, &TC404::montrerMainCube);
        cube->on(rt::Ev::Leave, this, &TC404::masquerMainCube);
        cube->on(rt::Ev::Press, this, &TC404::deplacerMainCube);
        cube->on(rt::Ev::Release, this, &TC404::lacherMainCube);
    }
    // Once the solid is in, the level rises to the last frame whatever the step.
    bool niveauFinal = eprouvette->currentFrame() >= eprouvette->totalFrames();
    // One frame per pass, so the rise goes on through steps 2 and 3 if it is not over. niveauFinal
    // was read before this move, so mess_MD43 waits for the following pass.
    if (etape >= 1 && !niveauFinal) eprouvette->gotoAndStop(eprouvette->currentFrame() + 1);
    if (etape == 1) {
        ecrireLignes(niveauFinal ? "mess_MD43" : "", "", "", "");
        retirerMainCube();
        cube->gotoAndStop(4);
        child<rt::Clip>("methode1")->gotoAndStop(1);
        child("methode1")->setVisible(true);
        // From x = 265, 39 passes of 10 bring the solid to 655; the next pass hides it and sets
        // step 2, whose block below then runs in that same pass. Alpha reaches its floor of 0
        // earlier, at the 34th pass.
        if (cube->x() < kRetraitX) {
            cube->setPosition(cube->x() + 10, cube->y() + 5);
            cube->setAlpha(std::max(0.0, cube->alpha() - 0.03));
        } else {
            cube->setX(kRetraitX);
            cube->setVisible(false);
            etape = 2;
        }
    }
    if (etape == 2) {
        child<rt::Clip>("methode1")->gotoAndStop(2);
        ecrireLignes("mess_MD43", "", "mess_MD44", "");
        auto calculer = child("btCalculer");
        calculer->setVisible(true);
        calculer->on(rt::Ev::Press, this, &TC404::afficherCalcul);
    }
    if (etape == 3) {
        child<rt::Clip>("methode1")->gotoAndStop(3);
        child("methode2")->setVisible(true);
        ecrireLignes("", "", "", "mess_MD02");
    }
}

}  // namespace tc404
