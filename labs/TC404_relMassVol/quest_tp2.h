#pragma once

#include "platform/core/clip.h"

namespace tc404 {

// The question sheet of the series (`questionTP`): M, V and ρ as a value and a unit, and the
// material. Frame 1 serves series 1, frame 2 the weighing series, frame 3 the immersion series;
// entering a frame gives an empty sheet.
class QuestTP2 : public rt::Clip {
public:
    QuestTP2();

private:
    void viderFeuille(int frame);
};

}  // namespace tc404
