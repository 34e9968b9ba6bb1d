#pragma once

#include <array>

#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace tp505 {

// Where a dipole rests: position in the schematic and rotation in degrees.
struct Place {
    double x = 0, y = 0, rotation = 0;
};

// The schematic `SchemaDragDrop` of part B: frame n is circuit n; two switches `drag0`,
// `drag1` and two lamps `drag2` (L1), `drag3` (L2) dropped into the circuit, snapped onto
// spots at every release, and counted in `notDrag` (4: the schematic is right).
class SchemaDragDrop : public rt::Clip {
public:
    SchemaDragDrop();

    unsigned notDrag = 0;
    std::array<unsigned, 4> notDragK{};
    rt::Rect zoneGliss{25, 25, 200, 200};
    std::array<double, 4> X0{30, 95, 160, 220};
    unsigned Y0 = 30;

    void glisserDipole(rt::Event& e);
    void placerDipole();
    void corrigerPlacements();
    void stopperDragDrop();
    void remettreAZero();

    // Puts dipole k at a place; exact values, so that the accepted places compare equal.
    void poser(int k, Place p);
    // Shows switch k in position 1 or 2, drawn as the circuit's kind of switch.
    void montrerPosition(int k, int position);
    Place place(int k) const;

private:
    void initialiserPlacements();
    void placer(int k);
    void separer();
    void compter();
    void maison(int k);
    void figer();
    void nommerLampes();
    bool chevauche(int a, int b) const;
    rt::Ref<rt::Clip> dipole(int k) const;
};

}  // namespace tp505
