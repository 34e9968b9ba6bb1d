#pragma once

#include "platform/core/clip.h"

namespace tc406 {

// A body's name button on Méthode 1 (`nomMolecG`, `nomMolecD`): caption `nom`, and a
// three-frame clip `bt` at rest, under the pointer, pressed; the caption white, orange under the pointer.
class NomMolec : public rt::Clip {
public:
    NomMolec();

private:
    void etat(int frame, rt::Rgb teinte);
};

}  // namespace tc406
