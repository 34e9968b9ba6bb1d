#pragma once

#include <array>

#include "platform/core/clip.h"

namespace tp403 {

// TP 10's schematic: the generator `drag0` and the lamps `drag1` to `drag3` dropped onto the
// places `cible0` to `cible5`; a symbol dropped on an occupied place sends the occupant home.
class DragDipoles : public rt::Clip {
public:
    DragDipoles();

    rt::Rect zoneGliss{20, 20, 310, 155};
    std::array<double, 4> X0{65, 125, 185, 245};
    unsigned Y0 = 175;
    unsigned noDrag = 0;

    void placerDipole(rt::Event& e);
    void poserDipole(rt::Event& e);
    bool placementJuste() const;
    // "Corriger": every symbol to its right place.
    void corriger();

private:
    void demarrer();
    void poserSur(int symbole, int place);
};

}  // namespace tp403
