#include "drag_dipoles.h"

#include <string>

#include "kit/nom_instance.h"

namespace tp403 {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag2
constexpr int kSymboles = 4, kPlaces = 6;

std::string nomSymbole(int k) { return "drag" + std::to_string(k); }
std::string nomPlace(int k) { return "cible" + std::to_string(k); }
}

DragDipoles::DragDipoles()
{
    members().expose("noDrag", &noDrag);
    frameScript(1, [this] { demarrer(); });
}

void DragDipoles::demarrer()
{
    stop();
    auto smiley = child<rt::Clip>("smiley");
    smiley->gotoAndStop(2);
    smiley->setVisible(false);
    for (int k = 0; k < kSymboles; ++k) {
        auto d = child(nomSymbole(k));
        d->setPosition(X0[k], Y0);
        d->setHandCursor(true);
        d->on(rt::Ev::Press, this, &DragDipoles::placerDipole);
        d->on(rt::Ev::Release, this, &DragDipoles::poserDipole);
    }
}

void DragDipoles::placerDipole(rt::Event& e)
{
    auto* d = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (!d) return;
    noDrag = kit::chiffreDuNom(*d, kPlaceDuNumero);
    d->gotoAndStop(1);
    // Above the other symbols, so that the release over an occupied place is its own.
    setChildIndex(d, numChildren() - 1);
    d->startDrag(false, zoneGliss);
}

void DragDipoles::poserDipole(rt::Event& e)
{
    auto* d = e.currentTarget;
    if (!d) return;
    d->stopDrag();
    unsigned k = kit::chiffreDuNom(*d, kPlaceDuNumero);
    bool pose = false;
    for (int p = 0; p < kPlaces && !pose; ++p) {
        auto place = child(nomPlace(p));
        if (place && d->hitTestObject(*place)) {
            d->setPosition(place->x(), place->y());
            pose = true;
        }
    }
    if (!pose) d->setPosition(k < X0.size() ? X0[k] : d->x(), Y0);
    for (int autre = 0; autre < kSymboles; ++autre) {
        auto s = child(nomSymbole(autre));
        if (s.get() != d && s && s->hitTestObject(*d)) s->setPosition(X0[autre], Y0);
    }
}

bool DragDipoles::placementJuste() const
{
    auto y = [this](int k) { return child(nomSymbole(k))->y(); };
    for (int k = 0; k < kSymboles; ++k)
        if (y(k) == Y0) return false;
    return y(1) == y(2) && y(0) != y(1) && y(0) != y(2) && y(0) != y(3);
}

void DragDipoles::poserSur(int symbole, int place)
{
    auto p = child(nomPlace(place));
    child(nomSymbole(symbole))->setPosition(p->x(), p->y());
}

void DragDipoles::corriger()
{
    poserSur(0, 0);
    poserSur(1, 2);
    poserSur(2, 3);
    poserSur(3, 4);
}

}  // namespace tp403
