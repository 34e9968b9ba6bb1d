#pragma once

#include <array>
#include <optional>
#include <string>

#include "kit/decimal.h"
#include "platform/core/clip.h"

namespace tp403 {

// A column button of the converter (`bt10` to `bt22`): frame 1 normal, 2 selected.
class BtColonne : public rt::Clip {
public:
    BtColonne();
};

// The volt unit converter's panel `convertisseur0`: an entry with its own keypad, a unit
// list and a place-value table from the millions of volts to the millionths. The entry is
// kept as typed, so that every column shows the exact digit whatever its length.
class ConvertisseurVolts0 : public rt::Clip {
public:
    static constexpr int kColonnes = 13;

    ConvertisseurVolts0();

    std::string unit1 = "V";
    double nombreAConvertir = 0;  // mirrors of the exact values, for the member table
    double nombre = 0;
    unsigned nombreInitial = 0;
    bool ctrlUnite = false;
    int etape = 0;
    std::array<unsigned, kColonnes> chiffres{};  // valmega .. valmicro
    std::string msg0, msg1;

    void afficherClavier();
    void ecrireValeur();
    void preventSoftKeyboard(rt::Event& e);
    void afficherMasquer();
    void initialiserTableau();
    void controlerChoixUnites();
    void placerChiffres();
    void actualiserAffichage();
    void afficherValeursUnites();
    void actionSurColonne(rt::Event& e);

    // The holder's two looks: closed (reset, only the open button) and open.
    void fermer();
    void ouvrir();

private:
    void demarrer();
    void initialiser();
    void remplirUnites();
    void selectionnerColonne(const std::string& bouton);
    void deselectionnerColonnes();
    void montrerFenetre(bool oui);
    void actualiserParTick();
    // The unit chosen in the list, as a power of ten of the volt; none for "Unité".
    std::optional<int> uniteChoisie() const;

    std::optional<kit::Decimal> saisie_;  // the entry read as a number; none when it reads as no number
    kit::Decimal volts_;                  // the value shown by the table
    int choixPrecedent_ = 0;
};

// Its holder `convertisseur`: frame 1 the closed converter, frame 2 the open one.
class ConvertisseurVolts : public rt::Clip {
public:
    ConvertisseurVolts();

private:
    ConvertisseurVolts0* panneau() const;
};

}  // namespace tp403
