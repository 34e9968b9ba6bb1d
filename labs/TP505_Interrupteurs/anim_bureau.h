#pragma once

#include "platform/core/clip.h"

namespace tp505 {

// The office picture `animBureau`: frame n is circuit n; once per tick its lamps and night
// mask follow the switches `inter1`, `inter2`, which the pupil works through `bt1`, `bt2`.
class AnimBureau : public rt::Clip {
public:
    AnimBureau();

    // A still (the index's desk, the introduction's pictures): the lamp rule leaves it alone.
    bool fixe = false;

    void actualiserLampes();
    void allumer1(rt::Event& e);
    // A click on the schematic's switch in correction mode, circuits 1 and 2.
    void synchroniserAvecDrag();
    void basculer(const std::string& inter);

private:
    void initialiserCircuit(int circuit);
    void poserLampes(bool l1, bool l2);
    void poserNuit(bool visible, double opacite);
};

}  // namespace tp505
