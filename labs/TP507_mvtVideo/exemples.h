#pragma once

#include "platform/core/clip.h"

namespace tp507 {

// The clock of Méthode 2: images 2 to 47 make one turn; it counts its turns in `noCycle`.
class Horloge : public rt::Clip {
public:
    Horloge();

    unsigned noCycle = 0;
};

// A scooter leaving snapshots of its successive positions; image 51 stops their wheels.
class ScootRoulAcc : public rt::Clip {
public:
    ScootRoulAcc();
};

}  // namespace tp507
