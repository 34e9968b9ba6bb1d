#pragma once

#include "platform/core/clip.h"

namespace kit {

// Option button `Bt_Couleur` (`bt_MD1`, `bt_TP1`, ... on a lab's index screen): frames
// 1 rest, 2 hovered, 3 pressed. The lab writes the two-line caption `texteOption`, gives
// the hand pointer and attaches its own enter, leave and click handlers.
class BtCouleur : public rt::Clip {
public:
    BtCouleur();

    void allerImg1();
    void allerImg2();
    void allerImg3();
};

}  // namespace kit
