#include "clavier_base.h"

namespace kit {

Clavier::Clavier()
{
    frameScript(kFermeReinit, [this] { reinitialiser(); });
    frameScript(kOuvert, [this] { ouvrir(); });
}

void Clavier::tailleClavier()
{
    // Folding keeps the buffer, so that reopening continues the same number.
    gotoAndStop(currentFrame() < kOuvert ? kOuvert : kFermeApresUsage);
}

void Clavier::couleurRouge(rt::Event& e)
{
    if (auto* c = dynamic_cast<rt::Clip*>(e.currentTarget)) c->gotoAndStop(2);
}

void Clavier::couleurNoire(rt::Event& e)
{
    if (auto* c = dynamic_cast<rt::Clip*>(e.currentTarget)) c->gotoAndStop(1);
}

void Clavier::armerTouche(const std::string& nom)
{
    auto t = child<rt::Clip>(nom);
    if (!t) return;
    t->gotoAndStop(1);
    t->setHandCursor(true);
    t->on(rt::Ev::Enter, this, &Clavier::couleurRouge);
    t->on(rt::Ev::Leave, this, &Clavier::couleurNoire);
    t->on(rt::Ev::Release, this, &Clavier::couleurNoire);
}

void Clavier::armerToucheOpen()
{
    armerTouche("toucheOpen");
    child("toucheOpen")->on(rt::Ev::Press, this, &Clavier::tailleClavier);
}

}  // namespace kit
