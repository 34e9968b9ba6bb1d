#pragma once

#include "platform/core/clip.h"

namespace kit {

// Hover-caption button `bt_Boucle` (TC404's `btCalculer`): its frames loop; the caption
// `etiquette` reads "Calculer" from enter or press until leave or release.
class BtBoucle : public rt::Clip {
public:
    BtBoucle();

    void afficherTexte();
    void masquerTexte();
};

}  // namespace kit
