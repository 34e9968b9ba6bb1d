#include "echelle_ph.h"

#include "host.h"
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
    c->on(rt::Ev::Enter, this, &EchelPH::survoler);
    c->on(rt::Ev::Leave, this, &EchelPH::arreterSurvol);
    c->on(rt::Ev::Press, this, &EchelPH::glisser);
    c->on(rt::Ev::Release, this, &EchelPH::arreter);
}

double EchelPH::caler(double x) { return rt::roundHalfUp(x / kPas) * kPas; }

void EchelPH::survoler()
{
    child<rt::Clip>("curseur")->gotoAndStop(2);
    setHolderMember(this, "ctrl1", true);
}

void EchelPH::arreterSurvol()
{
    child<rt::Clip>("curseur")->gotoAndStop(1);
    setHolderMember(this, "ctrl1", false);
}

void EchelPH::glisser()
{
    auto c = child<rt::Clip>("curseur");
    c->gotoAndStop(2);
    setHolderMember(this, "ctrl1", true);
    c->startDrag(false, glissiere);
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
