#pragma once

#include "platform/core/clip.h"

namespace tc310 {

// A one-shot animation: played, it holds on its last frame instead of wrapping.
class AnimUnique : public rt::Clip {
public:
    AnimUnique();

private:
    bool arme_ = false;
};

// Test tube: its label lets presses through to the tube; `abscisse`, `ordonnee` are its home.
class TubeVide : public rt::Clip {
public:
    TubeVide();
    double abscisse = 0;
    double ordonnee = 0;
};

// Liquid of a tube: frame 1 empty; played, it rises and holds full on frame 31.
class LiquidTubBleu : public rt::Clip {
public:
    static constexpr int kPlein = 31;
    LiquidTubBleu();
};

// Reagent flask: played from frame 1, a hand takes the stopper off; stops open on frame 36.
class Flacon : public rt::Clip {
public:
    static constexpr int kOuvert = 36;
    Flacon();
};

// pH-meter display: frame 1 off, 2 on, reading `etiquette`.
class PHmet : public rt::Clip {
public:
    PHmet();
};

// A card of the ion tests: one test per frame, revealed by its "?" button.
class RecIons : public rt::Clip {
public:
    RecIons();
    bool ctrlDepart = false;
    void donnerDepart();

private:
    void armer();
};

}  // namespace tc310
