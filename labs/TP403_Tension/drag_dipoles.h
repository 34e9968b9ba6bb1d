#pragma once

#include <array>

#include "kit/glisser_symboles.h"

namespace tp403 {

// TP 10's schematic: the generator `drag0` and the lamps `drag1` to `drag3` dropped onto the
// places `cible0` to `cible5`; a symbol dropped on an occupied place sends the occupant home.
class DragDipoles : public kit::GlisserSymboles {
public:
    DragDipoles();

    std::array<double, 4> X0{65, 125, 185, 245};
    unsigned Y0 = 175;

    bool placementJuste() const override;
    // "Corriger": every symbol to its right place.
    void corriger();

private:
    void reposer(rt::Clip& d, unsigned k) override;
    void deposer(rt::Clip& d, unsigned k) override;
    void poserSur(int symbole, int place);
};

}  // namespace tp403
