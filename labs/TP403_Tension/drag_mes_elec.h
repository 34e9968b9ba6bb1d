#pragma once

#include <array>

#include "platform/core/clip.h"

namespace tp403 {

// TP 1's schematic: the ammeter, voltmeter and ohmmeter symbols `drag1` to `drag3`, dragged
// onto one of four places; the mark `smiley` is right when only the voltmeter is placed,
// across a dipole.
class DragMesElec : public rt::Clip {
public:
    DragMesElec();

    rt::Rect zoneGliss{40, 25, 250, 175};
    std::array<double, 4> X0{0, 40, 157, 275};  // X0[k]: home x of instrument k
    unsigned Y0 = 25;
    std::array<double, 5> X1{0, 53, 175, 258, 175};
    std::array<double, 5> Y1{0, 153, 90, 153, 185};
    unsigned noDrag = 0;

    void placerDipole(rt::Event& e);
    void poserDipole(rt::Event& e);
    bool placementJuste() const;

private:
    void demarrer();
};

}  // namespace tp403
