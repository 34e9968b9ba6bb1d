#pragma once

#include "ecoute_relachement.h"
#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace kit {

// The cursor of the pH slider: frame 1 at rest, 2 highlighted; `abs` is its last snapped x.
class CurseurPH : public rt::Clip {
public:
    CurseurPH();
    double abs = 0;
};

// pH scale slider `echel_pH1` (instance `echelle`): the cursor `curseur` slides along the
// track from x -140 (pH 0) to 140 (pH 14) and snaps to multiples of 20 on release.
// It writes its host's flag `ctrl1`: true while the pointer is over or presses the cursor.
class EchelPH : public rt::Clip {
public:
    EchelPH();

    rt::Rect glissiere{-140, -31, 280, 0};
    static constexpr double kPas = 20;

    void survoler();
    void arreterSurvol();
    void glisser();
    void arreter();

    // Nearest multiple of the step, halves upward.
    static double caler(double x);

private:
    void demarrer();

    EcouteRelachement relachement_;
};

}  // namespace kit
