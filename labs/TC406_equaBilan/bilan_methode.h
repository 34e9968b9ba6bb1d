#pragma once

#include "platform/core/clip.h"

namespace tc406 {

// The written balance of Méthode 2 (`AnimBilanMethode`): frame 1 asks for the two reagents,
// frame 2 for the two products with the lists `cb1` and `cb2`; a list's mark shows from its
// first closing on that frame.
class AnimBilanMethode : public rt::Clip {
public:
    AnimBilanMethode();

    void cb_Fermer1();
    void cb_Fermer2();

private:
    void preparer(const char* invite1, const char* invite2);
};

// A numbered badge (`etiq_Rose`): `numero` shows the ninth character of its name.
class EtiqRose : public rt::Clip {
public:
    EtiqRose();
};

}  // namespace tc406
