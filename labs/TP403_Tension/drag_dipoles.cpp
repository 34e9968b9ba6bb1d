/*
 * Places the four symbols of the schematic by dropping them and judges the result from their
 * coordinates alone. No occupancy is stored, so the drop, the check and the correction all depend
 * on exact positions.
 */
#include "drag_dipoles.h"

#include <string>

namespace tp403 {

namespace {
constexpr unsigned kSymboles = 4;
constexpr int kPlaces = 6;

std::string nomPlace(int k) { return "cible" + std::to_string(k); }
}

// The mark waits for "Vérifier": a drop leaves it alone.
DragDipoles::DragDipoles() : GlisserSymboles({20, 20, 310, 155}, {0, kSymboles - 1, true, false}) {}

void DragDipoles::reposer(rt::Clip& d, unsigned k) { d.setPosition(X0[k], Y0); }

void DragDipoles::deposer(rt::Clip& d, unsigned k)
{
    bool pose = false;
    for (int p = 0; p < kPlaces && !pose; ++p) {
        // Places are tried from 0 to 5 and the first one touched wins, even if the symbol overlaps
        // two.
        auto place = child(nomPlace(p));
        if (place && d.hitTestObject(*place)) {
            d.setPosition(place->x(), place->y());
            pose = true;
        }
    }
    if (!pose) d.setPosition(k < X0.size() ? X0[k] : d.x(), Y0);
    // Runs after the dropped symbol has its final position, since overlap with that position
    // decides who is sent home.
    for (unsigned autre = 0; autre < kSymboles; ++autre) {
        auto s = child(nomSymbole(autre));
        if (s.get() != &d && s && s->hitTestObject(d)) s->setPosition(X0[autre], Y0);
    }
}

bool DragDipoles::placementJuste() const
{
    auto y = [this](unsigned k) { return child(nomSymbole(k))->y(); };
    for (unsigned k = 0; k < kSymboles; ++k)
        if (y(k) == Y0) return false;
    // Symbols 1 and 2 must share a height and symbol 0 must be at a height none of the others has;
    // x is not tested.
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
