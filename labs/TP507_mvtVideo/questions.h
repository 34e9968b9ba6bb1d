#pragma once

#include "platform/core/clip.h"

namespace tp507 {

// The question panel `aniQuestions` of the TP steps: frame 1 empty, frames 2 to 4 the four
// lists, filled on entry (frame 3 for the cannon, frame 4 for the magnet).
class QestionsTP1 : public rt::Clip {
public:
    QestionsTP1();

private:
    void remplir(int frame);
};

}  // namespace tp507
