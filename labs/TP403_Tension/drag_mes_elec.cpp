#include "drag_mes_elec.h"

#include <string>

#include "kit/nom_instance.h"

namespace tp403 {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag2
constexpr int kVoltmetre = 2;
}

DragMesElec::DragMesElec()
{
    members().expose("noDrag", &noDrag);
    frameScript(1, [this] { demarrer(); });
}

void DragMesElec::demarrer()
{
    stop();
    auto smiley = child<rt::Clip>("smiley");
    smiley->gotoAndStop(2);
    smiley->setVisible(false);
    for (int k = 1; k <= 3; ++k) {
        auto d = child<rt::Clip>("drag" + std::to_string(k));
        d->setPosition(X0[k], Y0);
        d->gotoAndStop(1);
        d->setHandCursor(true);
        d->on(rt::Ev::Press, this, &DragMesElec::placerDipole);
        d->on(rt::Ev::Release, this, &DragMesElec::poserDipole);
    }
}

void DragMesElec::placerDipole(rt::Event& e)
{
    auto* d = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (!d) return;
    noDrag = kit::chiffreDuNom(*d, kPlaceDuNumero);
    d->gotoAndStop(1);
    d->startDrag(false, zoneGliss);
}

void DragMesElec::poserDipole(rt::Event& e)
{
    auto* d = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (!d) return;
    d->stopDrag();
    unsigned k = kit::chiffreDuNom(*d, kPlaceDuNumero);
    double x = d->x(), y = d->y();
    int place = x < 140 && 130 < y && y < 180                ? 1
                : 110 < x && x < 240 && 70 < y && y < 130   ? 2
                : x > 240 && 130 < y && y < 180             ? 3
                : 110 < x && x < 240 && y > 170             ? 4
                                                             : 0;
    static constexpr int kAspect[] = {1, 3, 2, 1, 1};
    if (place == 0) {
        d->setPosition(k >= 1 && k <= 3 ? X0[k] : x, Y0);
    } else {
        d->setPosition(X1[place], Y1[place]);
    }
    d->gotoAndStop(kAspect[place]);
    child<rt::Clip>("smiley")->gotoAndStop(placementJuste() ? 1 : 2);
}

bool DragMesElec::placementJuste() const
{
    auto a = child("drag1"), v = child("drag2"), o = child("drag3");
    auto sur = [&](int p) { return v->x() == X1[p] && v->y() == Y1[p]; };
    return a->y() == Y0 && o->y() == Y0 && (sur(1) || sur(kVoltmetre));
}

}  // namespace tp403
