/*
 * Drives a slider whose cursor is dragged freely along its track and snapped on release. The
 * snapped x is stored in the cursor's `abs` member, which is exposed by name.
 */
#include "echelle_ph.h"

#include "garde.h"
#include "detenteur.h"
#include "platform/core/numbers.h"

namespace kit {

CurseurPH::CurseurPH()
{
    members().expose("abs", &abs);
    frameScript(1, [this] { stop(); });
}

EchelPH::EchelPH()
{
    frameScript(1, [this] { demarrer(); });
}

void EchelPH::demarrer()
{
    glissiere = {-140, -31, 280, 0};
    auto c = child("curseur");
    c->setHandCursor(true);
    attacherGarde(*c, rt::Ev::Enter, this, &EchelPH::survoler);
    attacherGarde(*c, rt::Ev::Leave, this, &EchelPH::arreterSurvol);
    attacherGarde(*c, rt::Ev::Press, this, &EchelPH::glisser);
    attacherGarde(*c, rt::Ev::Release, this, &EchelPH::arreter);
}

// Halves go upward on both sides of zero: 50 gives 60, -50 gives -40.
double EchelPH::caler(double x) { return rt::roundHalfUp(x / kPas) * kPas; }

void EchelPH::survoler()
{
    child<rt::Clip>("curseur")->gotoAndStop(2);
    ecrireChezDetenteur(this, "ctrl1", true);
}

void EchelPH::arreterSurvol()
{
    child<rt::Clip>("curseur")->gotoAndStop(1);
    ecrireChezDetenteur(this, "ctrl1", false);
}

void EchelPH::glisser()
{
    auto c = child<rt::Clip>("curseur");
    c->gotoAndStop(2);
    ecrireChezDetenteur(this, "ctrl1", true);
    c->startDrag(false, glissiere);
    // The pointer may be off the cursor when it is released; the stage-wide handler still ends the
    // drag. If arreter runs twice for one release, the second pass snaps an already snapped x to
    // itself.
    relachement_.attacher(this, &EchelPH::arreter);
}

void EchelPH::arreter()
{
    auto c = child<rt::Clip>("curseur");
    c->stopDrag();
    relachement_.detacher();
    double abs = caler(c->x());
    c->members().set("abs", abs);
    c->setX(abs);
}

}  // namespace kit
