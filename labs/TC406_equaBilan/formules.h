#pragma once

#include <string>

#include "platform/core/clip.h"

namespace tc406 {

// Formula fields `saisie_text1` (one element: at1, ind1) and `saisie_text2` (two: at1,
// ind1, at2, ind2): hover hints, highlight frames and arrows, and an index "1" erased, as
// one atom is written with an empty index.
class SaisieText : public rt::Clip {
public:
    explicit SaisieText(int elements = 1);

    void ecrireConsigne(rt::Event& e);
    void ecrireRien();
    void actualiserAffichage();

private:
    void preparer();
    void montrerRepere(const std::string& champ);

    int elements_;
};

class SaisieText1 : public SaisieText {
public:
    SaisieText1() : SaisieText(1) {}
};
class SaisieText2 : public SaisieText {
public:
    SaisieText2() : SaisieText(2) {}
};

// Formula panels `FormuleMoleculesMet` (Méthode 4: checks its four formulas itself) and
// `FormuleMoleculesTP` (frame n for TP n, emptied on each frame; the TP screens mark it).
class FormuleMolecules : public rt::Clip {
public:
    explicit FormuleMolecules(bool tp = true);

    void actualiserFormule();

private:
    void vider();

    bool tp_;
};

class FormuleMoleculesMet : public FormuleMolecules {
public:
    FormuleMoleculesMet() : FormuleMolecules(false) {}
};
class FormuleMoleculesTP : public FormuleMolecules {
public:
    FormuleMoleculesTP() : FormuleMolecules(true) {}
};

}  // namespace tc406
