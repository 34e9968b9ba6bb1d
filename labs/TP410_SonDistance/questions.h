#pragma once

#include <array>

#include "platform/core/clip.h"

namespace tp410 {

// `qestionsTP1`: the question sheet of TP 1 to TP 3, one frame per step; entering a frame
// fills its lists (and, for TP 3, titles its answer blocks).
class QestionsTP1 : public rt::Clip {
public:
    QestionsTP1();
};

// `qestionsTP5`: the sheet of the depth soundings: frame 2 for TP 5 to TP 7, frame 3 for TP 8.
class QestionsTP5 : public rt::Clip {
public:
    QestionsTP5();
};

// `etiquetteDrop`: a numbered slot of the ordering sheet; it shows the digit ending its name.
class EtiquetteDrop : public rt::Clip {
public:
    EtiquetteDrop();
};

// `quest_TP4`: four labels dragged into four slots; a label goes into the first slot its box
// meets, in slot order, or back home.
class QuestTP4 : public rt::Clip {
public:
    QuestTP4();

    std::array<double, 5> etiqX0{0, 0, 164, 328, 492};
    double etiqY0 = 0;
    unsigned nDrag = 0;

    // Slot k holds its label (drop1: drag2, drop2: drag4, drop3: drag3, drop4: drag1).
    bool slotJuste(int k) const;

private:
    void initialiser();
    void glisserEtiq(rt::Event& e);
    void poserEtiq(rt::Event& e);
};

}  // namespace tp410
