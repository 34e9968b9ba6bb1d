#pragma once

#include <array>
#include <string>

#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace tc509 {

// The question sheet of the weighing bench: V, M and s, each typed with a unit chosen
// from "kg", "g", "mL", "L", "g/L".
class QuestTP : public rt::Clip {
public:
    QuestTP();

    // The three questions and labels; fields emptied, unit lists filled again.
    void initialiserQuestion1();
};

// The ranking panel of TP 7: four solids dropped on the four steps of a staircase.
class QuestTP2 : public rt::Clip {
public:
    QuestTP2();

    unsigned noBt = 0;
    rt::Rect zoneGliss{60, 60, 480, 200};
    std::array<std::string, 5> solides{"", "Bicarbonate de sodium", "Sulfate de cuivre", "Café soluble",
                                       "Sulfate de fer"};
    std::array<double, 5> X{0, 450, 545, 550, 455};
    std::array<double, 5> Y{0, 150, 65, 155, 65};

    void nomOn(rt::Event& e);
    void nomOff();
    void glisserObj(rt::Event& e);
    void lacherObj(rt::Event& e);

private:
    void demarrer();
};

}  // namespace tc509
