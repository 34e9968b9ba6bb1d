#pragma once

#include <string>

#include "platform/core/clip.h"

namespace tc406 {

// Coefficient selector `coeffMolec`: k from 1 to kMax, set with the arrows `btUp` and
// `btDown`; `coeff` shows k, or nothing for 1.
class CoeffMolec : public rt::Clip {
public:
    CoeffMolec();

    int k = 1;
    unsigned kMax = 3;

    void augmenter();
    void diminuer();
    void actualiserCoeff();
    void remettreAUn();
};

// Balancing panels `equiliMolecMeth` (four molecules, one frame) and `equiliMolecTP` (three
// molecules, frame n for TP n; reagent 1 has a fourth slot on frame 6): each molecule shows
// as many model slots as its coefficient.
class EquiliMolec : public rt::Clip {
public:
    explicit EquiliMolec(bool tp = true);

    void equilibrerEquation();

private:
    void preparer();
    void montrerSlots(const std::string& prefixe, const std::string& selecteur, int slots);

    bool tp_;
};

class EquiliMolecMeth : public EquiliMolec {
public:
    EquiliMolecMeth() : EquiliMolec(false) {}
};
class EquiliMolecTP : public EquiliMolec {
public:
    EquiliMolecTP() : EquiliMolec(true) {}
};

// Atom-count table `tableauEquiTP`: the screens write r1..r3 / p1..p3; `equilibre` shows
// frame 1 when the rows match (two rows on frames 1 to 6, three on frame 10).
class TableauEquiTP : public rt::Clip {
public:
    TableauEquiTP();

    void verifEquilibre();
};

// The TP introduction's animation `equationAnime`: Go plays it, Back at its end rewinds it.
class EquationAnime : public rt::Clip {
public:
    EquationAnime();

    void jouer();
    void aller1();
};

}  // namespace tc406
