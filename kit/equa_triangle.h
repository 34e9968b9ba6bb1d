#pragma once

#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace kit {

// Formula triangle `equaTriangle` (instance `triangle`): the pupil drags the hand
// `mainGlisse` onto one of the quantity zones `zone1` (the product), `zone2`, `zone3`.
// The lab reads `grandeur` at each tick (0: none, k: the hand rests on zone k).
// On a drop the triangle drives the explanation panel that its host holds under the
// name `clipExplication` (see calcul_vitesse.h): the first frame of the quantity's
// group, cursor back at the panel's `ordCurseur`.
//
// Symbols (one copy per lab): `equaTriangle_TC404` (M = ρ × V), `equaTriangle_TP305`
// (U = R × I), `equaTriangle_TP410` (d = v × t).
class EquaTriangle : public rt::Clip {
public:
    enum class Copie { TC404, TP305, TP410 };

    explicit EquaTriangle(Copie copie = Copie::TC404);

    unsigned grandeur = 0;
    rt::Rect z_Gliss{0, 0, 180, 100};  // the hand's position stays inside it while dragged

    static constexpr rt::Point kMaison{140, 25};  // the hand's home

    // Handlers on the hand.
    void glisser();
    void poser();

private:
    void demarrer();
    void passeDesZones();
    void montrerPanneau(int frame, bool curseurEnHaut);

    Copie copie_;
};

class EquaTriangleTC404 : public EquaTriangle {
public:
    EquaTriangleTC404() : EquaTriangle(Copie::TC404) {}
};
class EquaTriangleTP305 : public EquaTriangle {
public:
    EquaTriangleTP305() : EquaTriangle(Copie::TP305) {}
};
class EquaTriangleTP410 : public EquaTriangle {
public:
    EquaTriangleTP410() : EquaTriangle(Copie::TP410) {}
};

}  // namespace kit
