#pragma once

#include <string>

#include "platform/core/clip.h"

namespace tp305 {

// The bench generator: thirteen settings, one frame each; button `btTens<N>` shows frame N - 9.
class Gene12Positions : public rt::Clip {
public:
    Gene12Positions();

    void choisirTension(rt::Event& e);
};

// A multimeter's ten-position selector: button `bt<K>` shows position (frame) K + 1.
class Multi10bt : public rt::Clip {
public:
    Multi10bt();

    void choisirPosition(rt::Event& e);
};

// A multimeter as the screens set it: `boutons` (the selector), `affichage`, `boitier`.
struct Multimetre {
    rt::Ref<rt::Clip> clip;

    int position() const;
    void regler(int position, const std::string& lecture = "") const;
    void ecrire(const std::string& lecture) const;
    void boitier(int frame) const;
    // Locked, no button of its selector reacts.
    void verrouiller(bool oui) const;
};

// The generator on setting `reglage`, locked.
void reglerGenerateur(const rt::Ref<rt::Clip>& generateur, int reglage);

}  // namespace tp305
