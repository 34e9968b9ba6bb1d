#include "kit/brancher_si.h"
#include "platform/core/clip.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"
#include "tc404.h"

namespace tc404 {

// The object's handlers, one set per step of the series' step machine.
namespace {
struct Cablage {
    bool main = false;
    void (TC404::*appui)() = nullptr;
    void (TC404::*lacher)() = nullptr;
};
}  // namespace

void TC404::lireBalance()
{
    child<rt::TextField>("balance.etiquette1")->setText(surLeSpot(X1, Y1) ? rt::fixedText(valeurM, 2) : "00.00");
}

bool TC404::balanceAllumee() const { return child("balance.etiquette1")->visible(); }

// Only a finished drop counts: a drag that passes over a spot does not.
bool TC404::surLeSpot(unsigned x, unsigned y) const
{
    auto o = child("objet");
    return o && !o->isDragged() && o->x() == double(x) && o->y() == double(y);
}

void TC404::cablerObjet(const Serie& s)
{
    Cablage c;
    if (etape == 0) {
        c.main = true;
        bool immersion = s.genre == Genre::Immersion;
        c.appui = immersion ? &TC404::deplacer3 : &TC404::deplacer1;
        c.lacher = immersion ? &TC404::poser3 : &TC404::poser1;
    } else if (etape == 1 && s.genre == Genre::PeseeEtImmersion) {
        c = {true, &TC404::deplacer2, &TC404::poser2};
    }
    auto o = child("objet");
    // Questions pressed in mid-drag: no release handler is left to end it.
    if (!c.lacher && o->isDragged()) o->stopDrag();
    o->setHandCursor(c.main);
    kit::brancherSi(c.main, *o, rt::Ev::Enter, this, &TC404::montrerMain);
    for (auto m : {&TC404::deplacer1, &TC404::deplacer2, &TC404::deplacer3})
        if (m != c.appui) o->off(rt::Ev::Press, this, m);
    for (auto m : {&TC404::poser1, &TC404::poser2, &TC404::poser3})
        if (m != c.lacher) o->off(rt::Ev::Release, this, m);
    if (c.appui) o->on(rt::Ev::Press, this, c.appui);
    if (c.lacher) o->on(rt::Ev::Release, this, c.lacher);
}

void TC404::montrerMain() { child<rt::Clip>("objet")->gotoAndStop(2); }

void TC404::deplacer(const rt::Rect& bornes)
{
    auto o = child<rt::Clip>("objet");
    o->gotoAndStop(3);
    o->startDrag(false, bornes);
}

void TC404::deplacer1() { deplacer(glissement1); }
void TC404::deplacer2() { deplacer(glissement2); }
void TC404::deplacer3() { deplacer(glissement3); }

void TC404::placerObjet(unsigned x, unsigned y, int frame)
{
    auto o = child<rt::Clip>("objet");
    o->gotoAndStop(frame);
    o->setPosition(x, y);
}

void TC404::poser(const std::string& cible, int frameSiTouche, unsigned xSinon, unsigned ySinon)
{
    auto o = child<rt::Clip>("objet");
    o->stopDrag();
    auto c = child(cible);
    bool touche = c && o->hitTestObject(*c);
    if (touche && cible == "balance")
        placerObjet(X1, Y1, frameSiTouche);
    else if (touche)
        placerObjet(X2, Y2, frameSiTouche);
    else
        placerObjet(xSinon, ySinon, 1);
}

void TC404::poser1() { poser("balance", 1, X0, Y0); }
void TC404::poser2() { poser("eprouvette", 4, X1, Y1); }
void TC404::poser3() { poser("eprouvette", 4, X0, Y0); }

// Started by the immersion step, the rise ends on the series' final level whatever the step.
void TC404::monter()
{
    if (!montee_) return;
    auto e = child<rt::Clip>("eprouvette");
    if (e->currentFrame() < noImg1)
        e->gotoAndStop(e->currentFrame() + 1);
    else
        montee_ = false;
}

void TC404::zoomerPlus()
{
    auto e = child("eprouvette");
    e->setScale(3);
    setChildIndex(e.get(), indLoupe - 1);
}

void TC404::zoomerMoins()
{
    child("eprouvette")->setScale(1);
    gererPlans();
}

void TC404::gererPlans()
{
    if (auto o = child("bt_loupe")) setChildIndex(o.get(), indLoupe);
    if (auto o = child("eprouvette")) setChildIndex(o.get(), indEprouv);
    if (auto o = child("questionTP")) setChildIndex(o.get(), indQuest);
}

// Restacked by code, the bench's objects no longer leave with their frames: they are removed
// when the pupil leaves the TP screens.
void TC404::nettoyerBanc(kit::Route r)
{
    if (r == kit::Route::Poursuivre && currentFrame() < 17) return;
    retirer({"eprouvette", "questionTP", "bt_loupe"});
}

}  // namespace tc404
