#pragma once

#include "platform/core/clip.h"

namespace tp310 {

// Step 4's panel: a drawn keyboard, the ratio lists `cb11`..`cb17` and the tone lists
// `cb21`..`cb27` between successive white keys, marks `smiley1` (ratios) and `smiley2` (tones).
class ExplicTon1 : public rt::Clip {
public:
    ExplicTon1();
    static constexpr int kIntervalles = 7;
    static constexpr int kFois106 = 0, kFois112 = 1;  // ratio entries
    static constexpr int kDemiTon = 0, kTon = 1;      // tone entries
};

// Step 7's panel: the twelve semitone lists `cb31`..`cb42` of the chromatic octave, mark `smiley2`.
class ExplicTon2 : public rt::Clip {
public:
    ExplicTon2();
    static constexpr int kPremiere = 31, kDerniere = 42;
    static constexpr int kDemiTon = 0;
};

// Hides the markers of a drawn keyboard's keys `not0`..`not8`, `diz0`..`diz6`.
void cacherMarques(rt::DisplayObject& clavier);

}  // namespace tp310
