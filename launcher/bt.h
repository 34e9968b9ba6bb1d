#pragma once

#include "platform/core/clip.h"

namespace launcher {

// The teacher panel's button: one look, twice its size while the pointer is over it.
// Its owner writes the caption into `etiquette`.
class Bt : public rt::Clip {
public:
    Bt();

    double echX = 1;  // its scale when it first showed
    double echY = 1;

private:
    void demarrer();
    void zoomer();
    void dezoomer();

    bool demarre_ = false;
};

}  // namespace launcher
