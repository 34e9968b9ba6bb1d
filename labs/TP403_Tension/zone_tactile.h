#pragma once

#include <string>

#include "platform/core/clip.h"

namespace tp403 {

// A lettered test point of a circuit (`cible1` to `cible6`): its label is the entry of the
// holder's table `cibles` named by the digit that ends its name.
class ZoneTactileTexte : public rt::Clip {
public:
    ZoneTactileTexte();

private:
    void demarrer();
    void etiqueter();
};

// The letters of the test points, read from the main clip.
class HoteCibles {
public:
    virtual ~HoteCibles() = default;
    virtual std::string lettreCible(unsigned k) const = 0;
};

}  // namespace tp403
