#pragma once

#include <string>

#include "platform/core/clip.h"

namespace kit {

// What the TC504 warning panel asks of the lab that holds it: to detach the screen's
// per-tick update that the lab attached (`actualiserImg10`), as its own roads out do.
// The lab's main clip (or the shell under it) implements it.
class HoteMiseAJour {
public:
    virtual ~HoteMiseAJour() = default;
    virtual void detacherMiseAJour(const std::string& nom) = 0;
};

// Warning panel `Avertissement` (instance `avertissement`), shown by the lab when the
// questions are asked before the measurements are done. Buttons `btSuite` ("Poursuivre
// quand même") and `btRetour` ("Revenir aux mesures"); caption `etiquette`.
// Symbols: `Avertissement_TC504` (also the tick boxes `cac1` to `cac4`, frames set by
// the lab) and `Avertissement_TC509`.
class Avertissement : public rt::Clip {
public:
    enum class Copie { TC504, TC509 };

    explicit Avertissement(Copie copie = Copie::TC509);

    double echX = 1;  // rest scale of both buttons: btSuite's at start-up
    double echY = 1;

    void zoomer(rt::Event& e);
    void dezoomer(rt::Event& e);
    void masquerMoi();
    void allerQuestions();

private:
    void demarrer();
    rt::Clip* hote();

    Copie copie_;
};

class AvertissementTC504 : public Avertissement {
public:
    AvertissementTC504() : Avertissement(Copie::TC504) {}
};
class AvertissementTC509 : public Avertissement {
public:
    AvertissementTC509() : Avertissement(Copie::TC509) {}
};

}  // namespace kit
