#pragma once

#include <string>

#include "kit/clavier_base.h"

namespace kit {

// The letter keypad `clavierAlphaVirtuel` (instance `clavierA`): letter keys `touche10`
// (A) to `touche35` (Z), case keys `toucheMin` / `toucheMaj`, clear key `toucheR`.
// `uneLettre` (one-letter mode, true at reset) is the host's to set per field.
class ClavierAlphaVirtuel : public Clavier {
public:
    ClavierAlphaVirtuel();

    std::string lettreTotal;
    std::string caracMAJ, caracMIN;
    bool uneLettre = true;
    bool lettreMin = false;

    std::string& tampon() override { return lettreTotal; }

    void ecrireLettre(rt::Event& e);
    void effacer();
    void MajMin(rt::Event& e);

protected:
    void reinitialiser() override;
    void ouvrir() override;

private:
    void etiqueterLettres();
    void montrerCasse();
};

}  // namespace kit
