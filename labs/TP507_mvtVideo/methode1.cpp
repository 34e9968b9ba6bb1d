/*
 * Runs the two screens of the first method: filming a rolling ball, then working on the recorded
 * video. On the first, etape leads the updates from the roll (0) to the processing button (1), the
 * tablet's advance (2), the fading hands (3) and the jump to screen 3 (4). Meanwhile a timer
 * measures the ball's speed and a tick handler turns it, so finirMet1 must detach both on leaving.
 * On the second, the tablet's item selects the lines of text, and basculerZoom serves this tablet
 * and that of the exercises.
 */
#include <cmath>

#include "kit/arreter_sur_image.h"
#include "kit/garde.h"
#include "kit/remettre.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "tp507.h"
#include "visite.h"

namespace tp507 {

namespace {
constexpr double kXFilmage = 300, kYFilmage = 110, kEchelleFilmage = 1.2;
// The normal placing, repeated in etapes_tp.cpp for the exercise tablet; the two sets must stay
// equal.
constexpr double kX = 260, kY = 105, kEchelle = 1.5;
constexpr double kXZoom = 170, kYZoom = 50, kEchelleZoom = 1.9;
}  // namespace

// A new timer on each entry: no sampling outlives a visit.
void TP507::entrerMet1()
{
    chronometre = rt::Timer::create(100, 0);
    xInit = child("planIncurve.ballon")->x();
    initialiserMet1();
}

void TP507::initialiserMet1()
{
    auto banc = child<rt::Clip>("planIncurve");
    banc->gotoAndStop(1);
    auto ballon = child("planIncurve.ballon");
    ballon->setHandCursor(true);
    kit::arreterSurImage(*this, "mainG", 2, false);
    child<rt::Clip>("tablette")->gotoAndStop(1);
    child<rt::Clip>("tablette.mainTabD")->gotoAndStop(1);
    auto gauche = kit::arreterSurImage(*this, "tablette.mainTabG", 1, false);
    gauche->setY(45);
    child<rt::Clip>("tablette.btEnregistre")->gotoAndStop(1);
    for (const char* nom : {"btG", "btD", "ptG", "ptD", "trait"}) child(std::string("regle.") + nom)->setVisible(false);
    angle = 0;
    // Step 0 makes actualiserMet1 call enregistrer, which waits for the bench to leave image 1.
    etape = 0;
    ecrireLignes("mess_MD10", "mess_MD11", "mess_MD12", "mess_MD13");
    ballon->on(rt::Ev::Click, this, &TP507::appelerRotation);
    ballon->on(rt::Ev::Enter, this, &TP507::montrerMain);
}

void TP507::montrerMain()
{
    auto main = child<rt::Clip>("mainG");
    // The hand appears only while the ball is still at its start; once the bench plays, hovering
    // no longer brings it up.
    if (child<rt::Clip>("planIncurve")->currentFrame() == 1) main->setVisible(true);
    main->gotoAndStop(2);
}

void TP507::appelerRotation()
{
    child<rt::Clip>("mainG")->gotoAndStop(1);
    auto banc = child<rt::Clip>("planIncurve");
    // A click starts the roll from image 1 and is ignored while it runs; on the last image it ends
    // the rotation.
    if (banc->currentFrame() == 1) {
        banc->play();
        lancerChrono();
        on(rt::Ev::Tick, this, &TP507::tourner);
    } else if (banc->currentFrame() == banc->totalFrames()) {
        child("planIncurve.ballon")->setHandCursor(false);
        off(rt::Ev::Tick, this, &TP507::tourner);
    }
}

void TP507::lancerChrono()
{
    kit::attacherGarde(*chronometre, rt::Ev::TimerTick, this, &TP507::calculerVitesse);
    chronometre->start();
}

// Rounded up with its sign: a ball going back turns the other way.
void TP507::calculerVitesse()
{
    Xt = child("planIncurve.ballon")->x();
    // Distance covered since the previous sample, 100 ms earlier. Rounding up turns 2.3 into 3 and
    // -2.3 into -2; tourner adds that many degrees at each tick until the next sample.
    dT = Xt - xInit;
    xInit = Xt;
    vitesseRotation = int(std::ceil(dT));
}

void TP507::tourner()
{
    child("planIncurve.ballon.ballon2")->setRotation(angle);
    angle += vitesseRotation;
    auto banc = child<rt::Clip>("planIncurve");
    // Stops the bench from looping back to image 1. This handler stays attached, but once the
    // ball's x no longer changes the next sample gives a speed of 0 and the angle settles.
    if (banc->currentFrame() == banc->totalFrames()) banc->stop();
}

void TP507::mainVaImage2()
{
    child<rt::Clip>("tablette.mainTabG")->gotoAndStop(2);
}

void TP507::passerTrairement()
{
    child<rt::Clip>("tablette.mainTabG")->gotoAndStop(1);
    etape = 2;
}

// The steps run in order within one tick, so a step entered runs at once.
void TP507::actualiserMet1()
{
    if (etape == 0) enregistrer();
    if (etape == 1) {
        ecrireLignes("", "mess_MD14", "", "");
        child("planIncurve.ballon")->setHandCursor(false);
        auto bt = child("tablette.btTraitement");
        bt->setVisible(true);
        child("tablette.mainTabG")->setY(35);
        // Pressing shows the hand's second image; releasing restores it and moves on to step 2,
        // where avancerTablette removes both handlers.
        bt->on(rt::Ev::Press, this, &TP507::mainVaImage2);
        bt->on(rt::Ev::Release, this, &TP507::passerTrairement);
    }
    if (etape == 2) avancerTablette();
    if (etape == 3) effacerMains();
    if (etape == 4) allerA(3);
}

// Step 0: the roll, filmed from its ninth image on; the hands follow it.
void TP507::enregistrer()
{
    auto banc = child<rt::Clip>("planIncurve");
    int f = banc->currentFrame(), n = banc->totalFrames();
    auto main = child<rt::Clip>("mainG");
    auto droite = child<rt::Clip>("tablette.mainTabD");
    auto bouton = child<rt::Clip>("tablette.btEnregistre");
    if (f == 3) main->gotoAndStop(2);
    if (f == 5) {
        main->setVisible(false);
        droite->gotoAndStop(2);
    }
    if (f > 8) {
        child("tablette.mainTabG")->setVisible(true);
        droite->gotoAndStop(1);
        bouton->gotoAndStop(2);
        child<rt::Clip>("tablette")->gotoAndStop(2);
        // The small bench on the tablet does not play by itself: its image and the ball's angle
        // are copied at each update, which keeps the film in step with the real roll.
        child<rt::Clip>("tablette.planIncurve")->gotoAndStop(f);
        child("tablette.planIncurve.ballon.ballon2")->setRotation(child("planIncurve.ballon.ballon2")->rotation());
    }
    if (f == n - 2) droite->gotoAndStop(2);
    // The last image ends the recording: with 60 images, the right hand moves at 58 and lets go at
    // 60, where etape becomes 1.
    if (f == n) {
        droite->gotoAndStop(1);
        bouton->gotoAndStop(1);
        etape = 1;
    }
}

// Step 2: the tablet comes forward and grows, then waits for the processing.
void TP507::avancerTablette()
{
    ecrireLignes("", "", "", "");
    auto bt = child("tablette.btTraitement");
    bt->off(rt::Ev::Press, this, &TP507::mainVaImage2);
    bt->off(rt::Ev::Release, this, &TP507::passerTrairement);
    bt->setVisible(false);
    auto tablette = child("tablette");
    // Moves right by 5 and up by 15 at each update, then settles on the exact place: from x = 290
    // it passes 295 and 300 before being set to (300, 110).
    if (tablette->x() < kXFilmage)
        tablette->setPosition(tablette->x() + 5, tablette->y() - 15);
    else
        tablette->setPosition(kXFilmage, kYFilmage);
    // The scale alone ends this step; effacerMains sets the final position again, wherever the
    // move has got to.
    if (tablette->scaleX() < kEchelleFilmage) {
        tablette->setScaleX(tablette->scaleX() + 0.1);
        tablette->setScaleY(tablette->scaleY() + 0.1);
    } else {
        tablette->setScale(kEchelleFilmage);
        etape = 3;
    }
}

// Step 3: the processing view; the hands let go.
void TP507::effacerMains()
{
    ecrireLignes("", "", "", "");
    auto tablette = child<rt::Clip>("tablette");
    tablette->setPosition(kXFilmage, kYFilmage);
    tablette->setScale(kEchelleFilmage);
    tablette->gotoAndStop(3);
    auto gauche = child("tablette.mainTabG");
    auto droite = child("tablette.mainTabD");
    // From an alpha of 1, one pass brings the hands to 0 and the next sets etape to 4, so
    // actualiserMet1 changes screen within that same update.
    if (droite->alpha() > 0) {
        gauche->setAlpha(gauche->alpha() - 1);
        droite->setAlpha(droite->alpha() - 1);
    } else {
        gauche->setAlpha(0);
        droite->setAlpha(0);
        etape = 4;
    }
}

// Every road out of screen 2: no sampling, no rotation.
void TP507::finirMet1()
{
    // The timer does not exist until screen 2 has been entered once.
    if (chronometre) {
        chronometre->off(rt::Ev::TimerTick, this, &TP507::calculerVitesse);
        chronometre->stop();
    }
    off(rt::Ev::Tick, this, &TP507::tourner);
}

void TP507::initialiserMet2()
{
    kit::remettre(child<rt::Clip>("tablette2"), kX, kY, kEchelle);
    auto zoom = child<rt::Clip>("tablette2.bt_Zoom");
    zoom->on(rt::Ev::Click, this, &TP507::zoomTablette2);
    zoom->setHandCursor(true);
}

void TP507::actualiserMet2()
{
    champ("affichage")->setText("");
    auto tablette = child<OrdiTablette2>("tablette2");
    // One row per value of item, one column per line of text; an empty key leaves its line blank.
    // Item 3, for example, fills just the second line with mess_MD232.
    static const char* const kLignes[9][4] = {
        {"mess_MD20", "mess_MD21", "", "mess_MD22"},  {"", "mess_MD22", "", "mess_MD230"},
        {"mess_MD231", "", "", "mess_MD233"},         {"", "mess_MD232", "", ""},
        {"mess_MD240", "", "mess_MD241", ""},         {"", "mess_MD242", "", ""},
        {"mess_MD243", "", "mess_MD250", ""},         {"mess_MD260", "mess_MD261", "mess_MD262", "mess_MD263"},
        {"mess_MD270", "mess_MD271", "mess_MD272", "mess_MD02"},
    };
    int item = tablette ? tablette->item : 0;
    // The table has nine rows; any other item leaves the lines as they were.
    if (item < 0 || item > 8) return;
    const auto& l = kLignes[item];
    ecrireLignes(l[0], l[1], l[2], l[3]);
    // At item 3 the pupil has to type the measured distance, so the field takes the keyboard focus
    // at each update.
    if (item == 3)
        if (auto* s = stage()) s->setFocus(champ("tablette2.mesure.valeur").get());
}

void TP507::zoomTablette2()
{
    basculerZoom("tablette2");
}

void TP507::basculerZoom(const std::string& nom)
{
    auto zoom = child<rt::Clip>(nom + ".bt_Zoom");
    auto tablette = child(nom);
    // The button's image is the only record of the zoom. From image 1, a click gives image 2 and
    // the tablet at (170, 50), scale 1.9; the next returns it to (260, 105), scale 1.5.
    bool normal = zoom->currentFrame() == 1;
    zoom->gotoAndStop(normal ? 2 : 1);
    tablette->setPosition(normal ? kXZoom : kX, normal ? kYZoom : kY);
    tablette->setScale(normal ? kEchelleZoom : kEchelle);
}

void TP507::quitterVisite()
{
    if (auto t = child<OrdiTablette2>("tablette2")) t->arreterOutils();
}

}  // namespace tp507
