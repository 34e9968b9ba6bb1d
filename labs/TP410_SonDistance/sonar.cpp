/*
 * Animates a depth sounding made from a boat that the user drags over the sea bed. AnimSonar1
 * handles the drag and steers its parent AnimSonar: a press clears `ctrlBatClicUp`, and a release
 * snaps the boat to the profile, sets the flag and has `maxImg` looked up. AnimSonar redraws on
 * each tick from those two values, growing the emitted arrow, then the returned one, then showing
 * the results. Courbe3 is the received curve, switched to its second frame over the fish.
 */
#include "sonar.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "kit/arreter_sur_image.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"

namespace tp410 {

namespace {
// Maps the boat's x to the frame at which the arrows stop growing. Keys go in tens because
// glissOff rounds the boat's x to tens.
const std::map<int, unsigned> kProfil{{30, 12},  {40, 15},  {50, 18},  {60, 23},  {70, 29},  {80, 36},  {90, 41},
                                      {100, 45}, {110, 48}, {120, 50}, {130, 50}, {140, 49}, {150, 46}, {160, 42}};

// Halves go up even below zero: -2.5 gives -2, where std::round gives -3.
double arrondi(double v) { return std::floor(v + 0.5); }
}

AnimSonar::AnimSonar()
{
    members().expose("ctrlBatClicUp", &ctrlBatClicUp);
    members().expose("maxImg", &maxImg);
    frameScript(1, [this] {
        initialiserAniBateau();
        on(rt::Ev::Tick, this, &AnimSonar::actualiserSonar);
    });
}

void AnimSonar::initialiserAniBateau()
{
    ctrlBatClicUp = false;
    child("aniBateau.bateau")->setX(30);
    for (const char* nom : {"aniBateau.flechE", "aniBateau.flechR", "aniBateau.flechP"})
        child<rt::Clip>(nom)->gotoAndStop(1);
    auto graphe = child<rt::Clip>("graphe");
    graphe->gotoAndStop(graphe->totalFrames());
    child("graphe.courbeH")->setX(0);
}

void AnimSonar::maxLongFlecheP()
{
    // The lookup key is truncated, so the second test is what rejects an x such as 100.4, which
    // would otherwise pass for 100.
    double x = child("aniBateau.bateau")->x();
    auto it = kProfil.find(int(x));
    if (it != kProfil.end() && double(it->first) == x) maxImg = it->second;
}

void AnimSonar::actualiserSonar()
{
    auto e = child<rt::Clip>("aniBateau.flechE");
    auto r = child<rt::Clip>("aniBateau.flechR");
    auto p = child<rt::Clip>("aniBateau.flechP");
    // The returned arrow starts from the tip of the emitted one, which moves as that arrow grows,
    // so this is redone on each tick.
    r->setY(e->y() + e->height());
    // Cleared on each tick and set again by montrerResultats, so the fish echo goes as soon as a
    // new drag begins.
    resultats_ = false;
    if (!ctrlBatClicUp) {
        for (auto& f : {e, r, p}) {
            f->gotoAndStop(1);
            f->setVisible(false);
        }
        // With no sounding the two curves are lined up, which shows no delay.
        child("graphe.courbeB")->setX(child("graphe.courbeH")->x());
        for (const char* nom : {"graphe.reticH", "graphe.reticB", "graphe.reticH.bulle", "graphe.reticB.bulle",
                                "graphe.decalage"})
            child(nom)->setVisible(false);
        child<rt::TextField>("valeurP")->setText("P = ???");
    } else {
        e->setVisible(true);
        // One frame per tick: for `maxImg` 12 the emitted arrow takes 11 steps from frame 1. The
        // returned arrow moves only once that is done, and the results wait for both.
        if (e->currentFrame() < int(maxImg)) e->nextFrame();
        if (e->currentFrame() >= int(maxImg)) {
            e->stop();
            r->setVisible(true);
            if (r->currentFrame() < int(maxImg)) r->nextFrame();
            if (r->currentFrame() >= int(maxImg)) {
                r->stop();
                montrerResultats();
            }
        }
    }
    double x = child("aniBateau.bateau")->x();
    for (auto& f : {e, r, p}) f->setX(x);
    // Exact comparison works here because a released boat sits on a multiple of ten.
    bool surLesPoissons = x == 130 || x == 140;
    child<rt::Clip>("graphe.courbeB")->gotoAndStop(surLesPoissons ? 2 : 1);
    child("aniBateau.poissons")->setAlpha(surLesPoissons ? 0.8 : 0.3);
    // the fish echo is drawn behind the received signal: only where the graph holds it
    if (auto echo = child("graphe.courbeB.echoPoiss")) echo->setVisible(resultats_);
}

void AnimSonar::montrerResultats()
{
    resultats_ = true;
    double h = child("aniBateau.flechE")->height();
    kit::arreterSurImage(*this, "aniBateau.flechP", int(maxImg), true);
    auto courbeH = child("graphe.courbeH");
    auto courbeB = child("graphe.courbeB");
    // Position and label use the same scale, ten units of graph to 1 ms. For h = 100 the curve
    // shifts by 6700 / 50 = 134, the label reads 13.4 and the depth below reads 10 m.
    courbeB->setX(courbeH->x() + arrondi(67 * h) / 50);
    child<rt::TextField>("graphe.reticH.bulle.etiquette")->setText("0");
    child<rt::TextField>("graphe.reticB.bulle.etiquette")->setText(rt::numberToText(arrondi(67 * h / 50) / 10));
    auto reticH = child("graphe.reticH");
    auto reticB = child("graphe.reticB");
    reticH->setX(courbeH->x());
    reticB->setX(courbeB->x());
    for (auto& o : {reticH, reticB, child("graphe.reticH.bulle"), child("graphe.reticB.bulle")}) o->setVisible(true);
    auto decalage = child("graphe.decalage");
    decalage->setX(courbeH->x());
    // The bar spans the gap between the curves, so both must be placed before this line.
    decalage->setWidth(courbeB->x() - courbeH->x());
    decalage->setVisible(true);
    child<rt::TextField>("valeurP")->setText("P = " + rt::numberToText(arrondi(h) / 10) + " m");
}

AnimSonar1::AnimSonar1()
{
    frameScript(1, [this] {
        // The zero height keeps the boat on the surface while it is dragged.
        zonGliss = {24, 30, 140, 0};
        auto bateau = child("bateau");
        bateau->setHandCursor(true);
        bateau->on(rt::Ev::Press, this, &AnimSonar1::glissOn);
        bateau->on(rt::Ev::Release, this, &AnimSonar1::glissOff);
    });
}

void AnimSonar1::glissOn()
{
    // Under any other kind of parent the boat can still be dragged, but no sounding follows.
    if (auto* sonar = dynamic_cast<AnimSonar*>(parent())) sonar->ctrlBatClicUp = false;
    child("bateau")->startDrag(false, zonGliss);
}

void AnimSonar1::glissOff()
{
    auto bateau = child("bateau");
    bateau->stopDrag();
    // The boat stops only where the sea bed has a depth: the drag's ends round past the profile.
    double x = arrondi(bateau->x() / 10) * 10;
    // An x of 24 rounds to 20, which is not in the profile, and is brought back to 30. This must
    // come before maxLongFlecheP, which ignores an x it has no key for.
    bateau->setX(std::clamp(x, double(kProfil.begin()->first), double(kProfil.rbegin()->first)));
    if (auto* sonar = dynamic_cast<AnimSonar*>(parent())) {
        sonar->ctrlBatClicUp = true;
        sonar->maxLongFlecheP();
    }
}

Courbe3::Courbe3()
{
    frameScript(1, [this] { stop(); });
    frameScript(2, [this] {
        child("reticPoiss")->setVisible(false);
        child<rt::TextField>("reticPoiss.bulle.etiquette")->setText("8");  // ms: the fish echo
    });
}

}  // namespace tp410
