/*
 * Runs a bench experiment as one sequence of steps, etape 0 to 18, from lighting the burner to
 * pouring the limewater. Pointer handlers and the passes of actualiserImg3 both advance etape: a
 * handler reacts to a grab or a drop, and a pass plays clips and moves on when they reach a given
 * frame. cablerGestes binds just the gestures the current step allows. The one-second wait reports
 * back through actionFin, and initialiserImg3 must put all of this back to its start before the
 * first pass.
 */
#include <algorithm>
#include <vector>

#include "kit/arreter_sur_image.h"
#include "kit/deposer.h"
#include "tc406.h"

namespace tc406 {

namespace {

// Ties one event of one child to a handler for the steps listed in etapes; outside those steps
// cablerGestes unbinds it.
struct Geste {
    const char* objet;
    rt::Ev evenement;
    void (TC406::*gestionnaire)(rt::Event&);
    std::vector<int> etapes;
};

// Steps 2, 5, 6, 8, 12, 14, 16 and 18 appear in no row: they advance or finish on clip frames,
// hand movement or the timer, with nothing to grab. A new draggable step needs both its Press and
// its Release row.
const Geste kGestes[] = {
    {"allumettes", rt::Ev::Enter, &TC406::allumer, {0}},
    {"mainAllum", rt::Ev::Press, &TC406::prendreAllumette, {1}},
    {"mainAllum", rt::Ev::Release, &TC406::placerAllumette, {1}},
    {"soucoupe", rt::Ev::Enter, &TC406::prendreSoucoupe, {3}},
    {"mainPinceCoupel", rt::Ev::Press, &TC406::glisserSoucoupe, {4, 7}},
    {"mainPinceCoupel", rt::Ev::Release, &TC406::lacherSoucoupe, {4, 7}},
    {"sulfateBlanc", rt::Ev::Enter, &TC406::prendreSulfate, {9}},
    {"mainSulfate", rt::Ev::Press, &TC406::glisserSulfate, {10}},
    {"mainSulfate", rt::Ev::Release, &TC406::deposerSulfate, {10}},
    {"tube", rt::Ev::Enter, &TC406::prendreTube, {11}},
    {"mainPinceTub", rt::Ev::Press, &TC406::glisserTube, {13, 15}},
    {"mainPinceTub", rt::Ev::Release, &TC406::lacherTube, {13, 15}},
    {"bouteille", rt::Ev::Enter, &TC406::prendreBouteille, {17}},
    {"bouteille", rt::Ev::Press, &TC406::glisserBouteille, {17}},
    {"bouteille", rt::Ev::Release, &TC406::verserBouteille, {17}},
};

using Place = rt::Point;
constexpr Place kAllumHome{510, 210}, kAuBec{146, 280};
constexpr Place kCoupelHome{750, 250}, kCoupelFlamme{680, 140};
constexpr Place kSulfateHome{700, 130}, kSurSoucoupe{550, 250}, kSulfateParti{750, 130};
constexpr Place kTubeHome{450, 250}, kPinceTubHome{895, 185}, kTubeFlamme{630, 95};
constexpr Place kBouteilleHome{90, 300}, kSurTube{380, 185};
// These are frame numbers, each tied to one clip: kCoupelTient belongs to mainPinceCoupel, and the
// other two to the main0 inside it.
constexpr int kCoupelTient = 15, kRetourneFin = 80, kSoucoupeReposee = 89;
// In order, frames of mainPinceTub, of tube twice, of bouteille and of mainBunsen. Retiming one of
// those animations means changing its number here.
constexpr int kTubeTenu = 15, kTubeVerse = 7, kTubeTrouble = 100, kVerseDebut = 10, kVanneTournee = 9;

void placer(rt::DisplayObject& o, Place p) { o.setPosition(p.x, p.y); }

// A hand back home, hidden and opaque, at its first frame with its child `enfant` at its own.
void rentrer(rt::Clip& main, const char* enfant, Place home)
{
    main.child<rt::Clip>(enfant)->gotoAndStop(1);
    main.gotoAndStop(1);
    placer(main, home);
    main.setVisible(false);
    // partir fades a hand as it leaves, and mainSulfate ends the experiment at alpha 0, so a
    // restart has to restore the opacity.
    main.setAlpha(1);
}

// Plays the clip while it stands before its last frame; there it stops, and says so.
bool jouerJusquaFin(rt::Clip& c)
{
    // The result turns true only on a call made while the clip already stands on its last frame,
    // so callers ask again on each pass.
    if (c.currentFrame() < c.totalFrames()) {
        c.play();
        return false;
    }
    c.stop();
    return true;
}

void tenirFin(rt::Clip& c) { c.gotoAndStop(c.totalFrames()); }

// Shows a hand and starts it, unless it is already under way.
void lancer(rt::Clip& main)
{
    main.setVisible(true);
    // Entering the object again does not restart a hand that is moving or has finished, because
    // both stand past frame 1.
    if (main.currentFrame() == 1) main.play();
}

// A hand leaving the bench: a step along `dx`, `dy`, fading, until it passes x `jusqua`.
bool partir(rt::DisplayObject& o, double dx, double dy, double jusqua)
{
    // The limit is tested before the move, so the last step can overshoot: from x 146 by 10, the
    // hand passes 490 at 496 and the next call returns true. The opacity reaches 0 after about 20
    // steps. Callers set the final place themselves.
    if (o.x() >= jusqua) return true;
    o.setPosition(o.x() + dx, o.y() + dy);
    o.setAlpha(std::max(0.0, o.alpha() - 0.05));
    return false;
}

}  // namespace

void TC406::initialiserImg3()
{
    rentrer(*child<rt::Clip>("mainAllum"), "main0", kAllumHome);
    child<rt::Clip>("bunsen")->gotoAndStop(1);
    child<rt::Clip>("bunsen.vanne")->gotoAndStop(1);
    child("bunsen.flamme")->setVisible(false);
    auto mainBunsen = child<rt::Clip>("mainBunsen");
    mainBunsen->gotoAndStop(1);
    mainBunsen->setPosition(198, 330);
    mainBunsen->setVisible(false);
    kit::arreterSurImage(*this, "soucoupe", 1, true);
    rentrer(*child<rt::Clip>("mainPinceCoupel"), "main0", kCoupelHome);
    child<rt::Clip>("sulfateBlanc")->gotoAndStop(1);
    rentrer(*child<rt::Clip>("mainSulfate"), "main", kSulfateHome);
    // The spoon's first frame loads it; the hand, already at its first frame, would not empty it.
    child("mainSulfate.main.cuillere.sulfate")->setVisible(false);
    auto tube = child<rt::Clip>("tube");
    tube->gotoAndStop(1);
    placer(*tube, kTubeHome);
    tube->setVisible(true);
    child("support")->setPosition(470, 340);
    rentrer(*child<rt::Clip>("mainPinceTub"), "main0", kPinceTubHome);
    auto bouteille = child<rt::Clip>("bouteille");
    bouteille->gotoAndStop(1);
    placer(*bouteille, kBouteilleHome);
    etape = 0;
    actionFin = false;
    // This reads etape, so it has to follow the reset to step 0.
    cablerGestes();
}

void TC406::actualiserImg3()
{
    // Gestures are bound from the step the last pass or handler left, so a step reached below gets
    // its gestures on the next pass. The four functions follow in step order, which lets a later
    // one pick up a step just set by an earlier one.
    cablerGestes();
    etapesAllumage();
    etapesSoucoupe();
    etapesTube();
    etapesEauDeChaux();
}

void TC406::cablerGestes()
{
    for (const Geste& g : kGestes) {
        auto o = child(g.objet);
        bool actif = std::find(g.etapes.begin(), g.etapes.end(), etape) != g.etapes.end();
        if (actif)
            o->on(g.evenement, this, g.gestionnaire);
        else
            o->off(g.evenement, this, g.gestionnaire);
    }
    // Several rows can share an object, such as the three of bouteille, so the cursor is decided
    // in a second loop once the bindings are settled. Any bound row is enough; a single loop would
    // let the last row overrule the others.
    for (const Geste& g : kGestes) {
        auto o = child(g.objet);
        bool main = false;
        for (const Geste& h : kGestes)
            main = main || (std::string_view(h.objet) == g.objet && o->has(h.evenement, this, h.gestionnaire));
        o->setHandCursor(main);
    }
}

void TC406::tournerVanne(bool ouvrir)
{
    auto main = child<rt::Clip>("mainBunsen");
    bool fini = jouerJusquaFin(*main);
    main->setVisible(!fini);
    // The valve changes only once the hand has passed frame 9, so that it turns with the gesture.
    // Closing also puts out the flame.
    if (main->currentFrame() <= kVanneTournee) return;
    child<rt::Clip>("bunsen.vanne")->gotoAndStop(ouvrir ? 2 : 1);
    if (!ouvrir) child("bunsen.flamme")->setVisible(false);
}

// Steps 0 to 3: the match struck, the gas opened, the burner lit.
void TC406::etapesAllumage()
{
    auto allum = child<rt::Clip>("mainAllum");
    if (etape == 0) {
        ecrireLignes("mess_MD201", "", "mess_MD202", "");
        if (allum->currentFrame() == allum->totalFrames()) etape = 1;
    }
    if (etape == 1) {
        tenirFin(*allum);
        allum->child<rt::Clip>("main0")->gotoAndStop(2);
        allum->child<rt::Clip>("main0.allumette")->gotoAndStop(2);
        // The gas opens only while the match is held left of x 400; its home at 510 is outside.
        // Further right, the hand on the valve goes back to frame 1.
        if (allum->x() < 400) {
            tournerVanne(true);
        } else {
            kit::arreterSurImage(*this, "mainBunsen", 1, false);
        }
    }
    if (etape == 2) {
        ecrireLignes("", "", "", "");
        child("mainBunsen")->setVisible(false);
        if (partir(*allum, 10, 0, 490)) {
            // Brings the hand back from the overshoot and restores its opacity, now that it is
            // hidden.
            allum->setX(490);
            allum->setAlpha(1);
            allum->setVisible(false);
            etape = 3;
        }
    }
    if (etape == 3) ecrireLignes("mess_MD220", "", "", "");
}

// Steps 4 to 11: the dish fogged over the flame, then the copper sulfate put in it.
void TC406::etapesSoucoupe()
{
    auto coupel = child<rt::Clip>("mainPinceCoupel");
    auto pince = coupel->child<rt::Clip>("main0");
    auto soucoupe = child<rt::Clip>("soucoupe");
    auto sulfate = child<rt::Clip>("mainSulfate");
    if (etape == 4) {
        if (coupel->currentFrame() < kCoupelTient) {
            coupel->play();
        } else {
            coupel->stop();
            // The dish on the bench disappears when the tongs reach frame 15, their gripping
            // frame.
            soucoupe->setVisible(false);
        }
    }
    if (etape == 5) {
        ecrireLignes("mess_MD221", "", "", "");
        if (pince->currentFrame() < kRetourneFin) {
            pince->play();
        } else {
            pince->stop();
            // Leaving step 5 in the same pass starts the wait once. actionFin is still false from
            // initialiserImg3, so step 6 really waits.
            minuteur();
            etape = 6;
        }
    }
    if (etape == 6 && actionFin) {
        ligne3 = message("mess_MD222");
        etape = 7;
    }
    if (etape == 8) {
        // lacherSoucoupe restarts the tongs at frame 80; at frame 89 the dish is back on the
        // bench, showing its second frame.
        if (pince->currentFrame() == kSoucoupeReposee) {
            soucoupe->gotoAndStop(2);
            soucoupe->setVisible(true);
        }
        if (pince->currentFrame() == pince->totalFrames()) {
            pince->stop();
            // The outer clip resumes only after the inner one has finished, so the tongs withdraw
            // once the dish is down.
            if (jouerJusquaFin(*coupel)) {
                coupel->setVisible(false);
                etape = 9;
            }
        }
    }
    if (etape == 9) {
        ecrireLignes("mess_MD223", "", "", "");
        soucoupe->gotoAndStop(2);
        tenirFin(*pince);
        if (sulfate->currentFrame() == sulfate->totalFrames()) {
            sulfate->stop();
            child<rt::Clip>("sulfateBlanc")->gotoAndStop(2);
            etape = 10;
        }
    }
    if (etape == 11) {
        ligne1 = "";
        ligne2 = message("mess_MD224");
        ligne3 = "";
        auto cuillere = sulfate->child<rt::Clip>("main");
        if (cuillere->currentFrame() == cuillere->totalFrames()) {
            cuillere->stop();
            // The dish plays on while the hand leaves, and neither waits for the other. The step
            // itself ends in prendreTube, when the pointer enters the tube.
            if (jouerJusquaFin(*soucoupe)) ligne4 = message("mess_MD230");
            // From 550 to 750 by 10 takes 20 steps, about as many as the fade needs. Later passes
            // find the hand beyond the limit and just keep it there, invisible.
            if (partir(*sulfate, 10, -2, kSulfateParti.x)) {
                placer(*sulfate, kSulfateParti);
                sulfate->setAlpha(0);
            }
        }
    }
}

// Steps 12 to 16: the test tube held over the flame, then put back in its rack.
void TC406::etapesTube()
{
    auto pinceTub = child<rt::Clip>("mainPinceTub");
    auto pince = pinceTub->child<rt::Clip>("main0");
    auto tube = child<rt::Clip>("tube");
    if (etape == 12) {
        ecrireLignes("mess_MD230", "", "", "");
        // The tube can be taken before the dish has finished its animation, so the dish is brought
        // to its last frame here.
        tenirFin(*child<rt::Clip>("soucoupe"));
        if (pinceTub->currentFrame() == kTubeTenu) {
            pinceTub->stop();
            tube->setVisible(false);
            etape = 13;
        }
    }
    if (etape == 14) {
        ecrireLignes("", "", "", "");
        // The wait over the dish left actionFin true. Without this reset, step 15, tested further
        // down in the same pass, would show its text at once.
        actionFin = false;
        minuteur();
        etape = 15;
    }
    if (etape == 15) {
        if (actionFin) {
            ligne1 = message("mess_MD231");
            ligne2 = "";
        }
        // The tube stays turned over once it is.
        if (pince->currentFrame() == pince->totalFrames()) pince->stop();
    }
    if (etape == 16) {
        ligne1 = "";
        ligne2 = message("mess_MD232");
        // Puts the hand on the valve back to frame 1, so that step 17 can play the turn again,
        // this time to close.
        kit::arreterSurImage(*this, "mainBunsen", 1, false);
        // Both clips run backwards by one frame a pass, the inner one first. From frame 15 the
        // outer clip needs 14 passes to reach frame 1, and the tube already stands in its rack
        // meanwhile.
        if (pince->currentFrame() > 1) {
            pince->prevFrame();
        } else {
            pince->gotoAndStop(1);
            tube->setVisible(true);
            if (pinceTub->currentFrame() > 1) pinceTub->prevFrame();
            if (pinceTub->currentFrame() == 1) {
                pinceTub->setVisible(false);
                etape = 17;
            }
        }
    }
}

// Steps 17 and 18: the gas closed, the limewater poured and turning cloudy.
void TC406::etapesEauDeChaux()
{
    if (etape == 17) tournerVanne(false);
    if (etape != 18) return;
    ligne1 = message("mess_MD233");
    ligne2 = "";
    ligne3 = "";
    // A pour that comes before the valve is shut lets the hand finish shutting it.
    if (child("mainBunsen")->visible()) tournerVanne(false);
    auto bouteille = child<rt::Clip>("bouteille");
    auto tube = child<rt::Clip>("tube");
    // The pour stops one frame short of the end, and that last frame is shown only once the bottle
    // is home.
    if (bouteille->currentFrame() < bouteille->totalFrames() - 1) {
        bouteille->play();
        // The tube starts filling at frame 10 of the pour and is held at its frame 7 until the
        // bottle is back, when jouerJusquaFin lets it go on.
        if (bouteille->currentFrame() == kVerseDebut) tube->play();
        if (tube->currentFrame() == kTubeVerse) tube->stop();
    } else {
        bouteille->stop();
        if (bouteille->x() > kBouteilleHome.x) {
            // From x 380 the bottle needs 29 passes to reach 90, by which time y has gone from 185
            // to 272; placer then sets the exact home.
            bouteille->setPosition(bouteille->x() - 10, bouteille->y() + 3);
        } else {
            placer(*bouteille, kBouteilleHome);
            tenirFin(*bouteille);
            if (jouerJusquaFin(*tube)) ligne4 = message("mess_MD02");
        }
    }
    if (tube->currentFrame() == kTubeTrouble) ligne4 = message("mess_MD02");
    // The buttons appear as soon as step 18 begins, without waiting for the pour to end.
    bouton("btQuestions")->setVisible(true);
    bouton("btReset")->setVisible(true);
}

// --- gestures -----------------------------------------------------------------------------

void TC406::allumer(rt::Event&)
{
    lancer(*child<rt::Clip>("mainAllum"));
}

void TC406::prendreAllumette(rt::Event&)
{
    auto allum = child<rt::Clip>("mainAllum");
    allum->child<rt::Clip>("main0")->gotoAndStop(2);
    allum->child<rt::Clip>("main0.allumette")->gotoAndStop(2);
    allum->startDrag();
}

void TC406::placerAllumette(rt::Event&)
{
    auto allum = child("mainAllum");
    // The zone takes in the burner spot (146, 280) but not the home (510, 210), so a click without
    // a drag cannot light the flame.
    bool dessus = allum->x() > 100 && allum->x() < 200 && allum->y() < 315;
    if (kit::deposerOuRamener(*allum, dessus, kAuBec, kAllumHome)) {
        child("bunsen.flamme")->setVisible(true);
        etape = 2;
    }
}

void TC406::prendreSoucoupe(rt::Event&)
{
    lancer(*child<rt::Clip>("mainPinceCoupel"));
    etape = 4;
}

void TC406::glisserSoucoupe(rt::Event&)
{
    child("mainPinceCoupel")->startDrag();
}

void TC406::lacherSoucoupe(rt::Event&)
{
    auto coupel = child<rt::Clip>("mainPinceCoupel");
    auto pince = coupel->child<rt::Clip>("main0");
    // Tongs that have not yet gripped the dish carry nothing over the flame.
    bool tient = coupel->currentFrame() >= kCoupelTient;
    bool dessus = tient && coupel->x() < 730 && coupel->y() < 190;
    if (kit::deposerOuRamener(*coupel, dessus, kCoupelFlamme, kCoupelHome)) {
        // The same gesture serves steps 4 and 7. Dropped over the flame in step 7, the tongs
        // change nothing; the step moves on when they are released elsewhere.
        if (etape == 4) {
            pince->play();
            etape = 5;
        }
    } else if (etape == 7) {
        pince->gotoAndPlay(kRetourneFin);
        etape = 8;
    }
}

void TC406::prendreSulfate(rt::Event&)
{
    lancer(*child<rt::Clip>("mainSulfate"));
}

void TC406::glisserSulfate(rt::Event&)
{
    child("mainSulfate")->startDrag();
}

void TC406::deposerSulfate(rt::Event&)
{
    auto sulfate = child<rt::Clip>("mainSulfate");
    // The spot above the dish (550, 250) lies inside these limits, and the hand's home (700, 130)
    // outside them.
    bool dessus = sulfate->x() > 450 && sulfate->x() < 650 && sulfate->y() > 200;
    if (kit::deposerOuRamener(*sulfate, dessus, kSurSoucoupe, kSulfateHome)) {
        sulfate->child<rt::Clip>("main")->play();
        etape = 11;
    }
}

void TC406::prendreTube(rt::Event&)
{
    lancer(*child<rt::Clip>("mainPinceTub"));
    etape = 12;
}

void TC406::glisserTube(rt::Event&)
{
    child("mainPinceTub")->startDrag();
}

void TC406::lacherTube(rt::Event&)
{
    auto pinceTub = child<rt::Clip>("mainPinceTub");
    bool dessus = pinceTub->x() > 600 && pinceTub->x() < 660 && pinceTub->y() < 140;
    if (kit::deposerOuRamener(*pinceTub, dessus, kTubeFlamme, kPinceTubHome)) {
        // Only the first drop over the flame starts the tube turning. In step 15 a drop elsewhere
        // begins the return, even if the one-second wait is not over.
        if (etape == 13) {
            pinceTub->child<rt::Clip>("main0")->play();
            etape = 14;
        }
    } else if (etape == 15) {
        etape = 16;
    }
}

void TC406::prendreBouteille(rt::Event&)
{
    child<rt::Clip>("bouteille")->gotoAndStop(2);
}

void TC406::glisserBouteille(rt::Event&)
{
    auto bouteille = child<rt::Clip>("bouteille");
    bouteille->gotoAndStop(2);
    bouteille->startDrag();
}

void TC406::verserBouteille(rt::Event&)
{
    auto bouteille = child<rt::Clip>("bouteille");
    bool dessus = bouteille->x() > 350 && bouteille->y() < 240;
    if (kit::deposerOuRamener(*bouteille, dessus, kSurTube, kBouteilleHome)) {
        // The bottle plays on from frame 2, so the passes of step 18 still meet frame 10, where
        // the tube starts.
        bouteille->play();
        etape = 18;
    } else {
        bouteille->gotoAndStop(2);
    }
}

// --- the one-second wait --------------------------------------------------------------------

void TC406::minuteur()
{
    // attentes_ keeps a handle on each running timer after this function returns; those that have
    // finished are dropped here so that the list does not grow.
    std::erase_if(attentes_, [](const auto& t) { return !t->running(); });
    auto attente = rt::Timer::create(1000, 1);
    // With a single repetition the tick clears actionFin and the completion that follows sets it,
    // so the flag ends up true.
    attente->on(rt::Ev::TimerTick, this, &TC406::donnerChrono);
    attente->on(rt::Ev::TimerComplete, this, &TC406::donnerFin);
    attentes_.push_back(attente);
    attente->start();
}

void TC406::donnerChrono() { actionFin = false; }

void TC406::donnerFin() { actionFin = true; }

}  // namespace tc406
