#pragma once

#include <memory>

#include "platform/core/clip.h"
#include "platform/core/timer.h"

namespace kit {

// Chronometer `chrono`: counts whole seconds on the 1000 ms timer `moteur` that the lab
// starts; `actionFin` is recomputed at each tick: true while `chrono` equals `chronoMax`.
// Read-outs `etiquette1` (count), `etiquette2` (flag) and, TC310 copy, `etiquette3` (limit).
//
// Symbols: `chrono_TC310` (TC310, TC509: stops `moteur` itself once the limit is reached;
// reset it with initialiserMoteur()) and `chrono_TP410` (the lab stops `moteur`).
// A lab waits n seconds: initialiserMoteur() or actionFin = false, chronoMax = n,
// moteur->start() or lancerUneFois(), then reads actionFin at its ticks.
class Chrono : public rt::Clip {
public:
    enum class Copie { TC310, TP410 };

    explicit Chrono(Copie copie = Copie::TC310);

    double chrono = 0;
    unsigned chronoMax = 0;
    bool actionFin = false;
    std::shared_ptr<rt::Timer> moteur;

    void avancer();      // timer tick
    void donnerChrono(); // each frame tick
    // Starts the count unless it runs or has reached the limit: a step that waits may call it
    // at each update and the count starts once, at the step's first one.
    void lancerUneFois();

protected:
    void remettreAZero();

private:
    void demarrer();

    Copie copie_;
};

class ChronoTC310 : public Chrono {
public:
    ChronoTC310() : Chrono(Copie::TC310) {}
    // Count 0, flag false; the limit and the timer stay as they are.
    void initialiserMoteur() { remettreAZero(); }
};

class ChronoTP410 : public Chrono {
public:
    ChronoTP410() : Chrono(Copie::TP410) {}
};

}  // namespace kit
