/*
 * Runs a three-frame keypad as a draggable panel: frame 1 calls the subclass's reset hook, and
 * frame 3 its opening hook once the drag handlers are attached. A press on the panel itself starts
 * a bounded drag, and the release that ends it sets the flag a host reads through deplace().
 */
#include "clavier_base.h"

#include <algorithm>

#include "platform/core/stage.h"

namespace kit {

Clavier::Clavier()
{
    frameScript(kFermeReinit, [this] { reinitialiser(); });
    frameScript(kOuvert, [this] {
        on(rt::Ev::Press, this, &Clavier::saisirCadre);
        on(rt::Ev::Release, this, &Clavier::lacherCadre);
        ouvrir();
    });
}

void Clavier::saisirCadre(rt::Event& e)
{
    // A press on a key is the key's; only the frame itself moves the keypad.
    if (e.target != this || !ouvert()) return;
    if (auto bornes = bornesGlisse()) startDrag(false, bornes);
}

void Clavier::lacherCadre()
{
    // A release that ends no drag leaves the flag alone, so typing on the keys does not count as
    // moving the keypad.
    if (!isDragged()) return;
    stopDrag();
    deplace_ = true;
}

std::optional<rt::Rect> Clavier::bornesGlisse() const
{
    auto* hote = parent();
    if (!hote) return std::nullopt;
    // The open keypad's extent, without its caption, which shows only while it is closed.
    std::optional<rt::Rect> etendue;
    for (const auto& c : children()) {
        if (!c->visible() || c->name() == "etiquette") continue;
        if (auto b = c->bounds(hote)) etendue = etendue ? etendue->united(*b) : *b;
    }
    if (!etendue) return std::nullopt;
    rt::Point haut = hote->stageToLocal({0, kHautLibre});
    rt::Point bas = hote->stageToLocal({rt::Stage::kWidth, kBasLibre});
    // The limits are for the clip's origin, not its visible edge: with x() at 100, the extent's
    // left edge at 90 and the stage edge at 0, x0 is 10.
    double x0 = x() + haut.x - etendue->x, y0 = y() + haut.y - etendue->y;
    // An extent larger than the free area would give a negative width or height; max() pins it to
    // its left or top limit instead.
    double x1 = std::max(x0, x() + bas.x - etendue->right()), y1 = std::max(y0, y() + bas.y - etendue->bottom());
    return rt::Rect{x0, y0, x1 - x0, y1 - y0};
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
