#pragma once

#include "platform/core/clip.h"

namespace tc509 {

// The hand that takes sugar lumps from the bowl: played from frame 1 it runs through its
// frames and, unless stopped, comes back to frame 1 and rests there with its lumps `mainD0`.
class MainMorceauSucre : public rt::Clip {
public:
    MainMorceauSucre();
};

// The hand on the stirrer: loops over frames 5 to 17 while it plays, counting one turn in
// `compteur` at each pass on frame 5; frame 1 sets the count back to 0.
class MainAgitateur22 : public rt::Clip {
public:
    MainAgitateur22();

    unsigned compteur = 0;
};

}  // namespace tc509
