#pragma once

#include "platform/core/clip.h"

namespace tp403 {

// The multimeter's selector: one frame per position, buttons `bt1` to `bt7`, display `affichage`.
class MultimetBoutons : public rt::Clip {
public:
    MultimetBoutons();

    void allerSurCalibre(rt::Event& e);
    // Whether the pupil may turn the selector.
    void activer(bool oui);
};

}  // namespace tp403
