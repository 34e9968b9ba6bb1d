#pragma once

#include <array>

#include "kit/panneau_instruments.h"

namespace tp305 {

// TP step 1's panel: the meters dropped on the series targets `cible1`, `cible2` or across
// the generator, the circuit's resistor or the resistor outside the circuit.
class DragMesElectriques : public kit::PanneauInstruments {
public:
    DragMesElectriques();

    std::array<double, 4> X1{0, 53, 177, 398};  // slots: generator, circuit's resistor, outside resistor
    std::array<double, 4> Y1{0, 153, 90, 115};

    // Ammeter on a series target (its x), voltmeter across the circuit's resistor, ohmmeter outside.
    bool placementJuste() const override;
    // "Corriger": every symbol on its right place.
    void corriger();

private:
    void deposer(rt::Clip& d, unsigned k) override;
};

}  // namespace tp305
