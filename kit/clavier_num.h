#pragma once

#include <string>
#include <vector>

#include "kit/clavier_base.h"
#include "kit/variantes.h"

namespace kit {

// The numeric keypad `clavierNumVirtuel` (instance `clavier`, `clavierN` in TC406): digit keys
// `touche0`..`touche9`, point key `toucheV` (one point, then disarmed until re-armed),
// clear key `toucheR`, sign key `toucheMoins`. Symbols: clavierNumVirtuel2 (standard), clavierNumVirtuelTC406,
// clavierNumVirtuelTP403. A lab re-arms the point key with rearmerVirgule(), which attaches
// `ecrire` to the press of `toucheV` (ActiviteTP::activerVirgule does).
class ClavierNumVirtuel : public Clavier {
public:
    explicit ClavierNumVirtuel(VarianteClavier v = VarianteClavier::Standard);

    static const char* symbole(VarianteClavier v);
    VarianteClavier variante() const { return variante_; }

    std::string nTotal;
    std::vector<std::string> caracTouche;

    std::string& tampon() override { return nTotal; }
    bool virguleArmee() const;
    void rearmerVirgule();
    // The sign key `toucheMoins`, shown for an answer that may be negative, puts or takes
    // away a leading "-".
    void accepterSigne(bool oui);
    void changerSigne();
    // Takes what the physical keyboard typed into the field as the buffer, point key included.
    void adopter(const std::string& texte);

    void ecrire(rt::Event& e);        // standard and TP403 keys
    void ecrireNombre(rt::Event& e);  // TC406 keys
    void effacer();
    void couleurRouge(rt::Event& e) override;
    void couleurNoire(rt::Event& e) override;

protected:
    void reinitialiser() override;
    void ouvrir() override;

private:
    using Frappe = void (ClavierNumVirtuel::*)(rt::Event&);
    Frappe frappe() const;  // the digit keys' handler of this variant
    void taper(rt::Event& e);
    void legender(const char* texte);

    VarianteClavier variante_;
    bool avecSigne_ = false;
};

}  // namespace kit
