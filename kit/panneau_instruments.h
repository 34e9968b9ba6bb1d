#pragma once

#include <array>

#include "kit/glisser_symboles.h"

namespace kit {

// A circuit schematic's panel of the three meters, the ammeter `drag1`, the voltmeter `drag2`
// and the ohmmeter `drag3`, dragged from their row at the top onto the places the lab's panel
// knows; one dropped on none of them goes home, upright.
class PanneauInstruments : public GlisserSymboles {
public:
    std::array<double, 4> X0{0, 40, 157, 275};  // X0[k]: home x of instrument k
    double Y0 = 25;

protected:
    explicit PanneauInstruments(rt::Rect zone) : GlisserSymboles(zone, {1, 3}) {}
    // Instrument k at home on its first look; anything else keeps its x.
    void ramener(rt::Clip& d, unsigned k) const;
};

}  // namespace kit
