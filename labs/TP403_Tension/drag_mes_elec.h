#pragma once

#include <array>

#include "kit/panneau_instruments.h"

namespace tp403 {

// TP 1's schematic: the meters dragged onto one of four places; the mark `smiley` is right
// when only the voltmeter is placed, across a dipole.
class DragMesElec : public kit::PanneauInstruments {
public:
    DragMesElec();

    std::array<double, 5> X1{0, 53, 175, 258, 175};
    std::array<double, 5> Y1{0, 153, 90, 153, 185};

    bool placementJuste() const override;

private:
    void reposer(rt::Clip& d, unsigned k) override;
    void deposer(rt::Clip& d, unsigned k) override;
};

}  // namespace tp403
