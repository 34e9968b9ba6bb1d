#pragma once

#include "platform/core/clip.h"

namespace tp410 {

// `BulleClp`: an air molecule of Méthode 1 drawing one vibration; `ctrlCycle` turns true the
// first time it shows its frame 19 and stays so.
class BulleClp : public rt::Clip {
public:
    BulleClp();
    bool ctrlCycle = false;
};

// `ordiTablette1`: the tablet of Méthode 3; on its first frame it stops, record button idle.
class OrdiTablette : public rt::Clip {
public:
    OrdiTablette();
};

// `bruitTonerre`: a clip heard, never seen; the lab plays it from its frame 10.
class BruitTonerre : public rt::Clip {
public:
    BruitTonerre();
};

}  // namespace tp410
