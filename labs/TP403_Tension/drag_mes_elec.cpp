/*
 * Snaps a dropped meter to one of four places, or sends it back, and accepts the layout by
 * comparing coordinates with the same tables.
 */
#include "drag_mes_elec.h"

namespace tp403 {

namespace {
constexpr int kVoltmetre = 2;
}

DragMesElec::DragMesElec() : PanneauInstruments({40, 25, 250, 175}) {}

void DragMesElec::reposer(rt::Clip& d, unsigned k) { ramener(d, k); }

void DragMesElec::deposer(rt::Clip& d, unsigned k)
{
    double x = d.x(), y = d.y();
    // Zones overlap slightly and the first match wins: x = 120, y = 175 fits places 1 and 4 and
    // gives 1. A drop at (175, 100) gives 2.
    int place = x < 140 && 130 < y && y < 180                ? 1
                : 110 < x && x < 240 && 70 < y && y < 130   ? 2
                : x > 240 && 130 < y && y < 180             ? 3
                : 110 < x && x < 240 && y > 170             ? 4
                                                             : 0;
    if (place == 0) {
        ramener(d, k);
        return;
    }
    static constexpr int kAspect[] = {0, 3, 2, 1, 1};
    d.setPosition(X1[place], Y1[place]);
    d.gotoAndStop(kAspect[place]);
}

bool DragMesElec::placementJuste() const
{
    auto a = child("drag1"), v = child("drag2"), o = child("drag3");
    // Exact comparison works because deposer assigns these very values.
    auto sur = [&](int p) { return v->x() == X1[p] && v->y() == Y1[p]; };
    return a->y() == Y0 && o->y() == Y0 && (sur(1) || sur(kVoltmetre));
}

}  // namespace tp403
