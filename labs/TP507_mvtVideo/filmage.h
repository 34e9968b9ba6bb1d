#pragma once

#include "platform/core/clip.h"

namespace tp507 {

// A plain ruler with two buttons that show their points, and the segment once both show.
// Nobody reads it: on the filming bench its users hide its buttons, points and segment.
class RegleM1 : public rt::Clip {
public:
    RegleM1();

private:
    void afficherPoint(rt::Event& e);
};

// The filming tablet of Méthode 1: frame 1 idle, 2 filming the bench, 3 processing.
class OrdiTablette1 : public rt::Clip {
public:
    OrdiTablette1();
};

}  // namespace tp507
