/*
 * Types letters from on-screen keys into lettreTotal. reinitialiser fills the two alphabets and
 * has to come before ouvrir, which arms the keys and labels them from those alphabets. A press
 * turns the number in the key's name into an index in the alphabet of the current case, held in
 * lettreMin; montrerCasse brings the keys and labels in line with it.
 */
#include "clavier_alpha.h"

#include "platform/core/text_field.h"

namespace kit {

namespace {
// Keys touche10 to touche35 carry A to Z, so a letter's index is its key number less 10.
constexpr int kPremiere = 10, kDerniere = 35;
}

ClavierAlphaVirtuel::ClavierAlphaVirtuel()
{
    members().expose("lettreTotal", &lettreTotal);
    members().expose("uneLettre", &uneLettre);
    members().expose("lettreMin", &lettreMin);
}

void ClavierAlphaVirtuel::reinitialiser()
{
    lettreTotal.clear();
    caracMAJ.clear();
    caracMIN.clear();
    for (char c = 'A'; c <= 'Z'; ++c) {
        caracMAJ += c;
        caracMIN += char(c - 'A' + 'a');
    }
    uneLettre = true;
    lettreMin = false;
    stop();
    armerToucheOpen();
}

void ClavierAlphaVirtuel::ouvrir()
{
    for (int k = kPremiere; k <= kDerniere; ++k) {
        std::string nom = "touche" + std::to_string(k);
        armerTouche(nom);
        auto t = child(nom);
        t->child("etiquette")->setMouseEnabled(false);
        t->on(rt::Ev::Press, this, &ClavierAlphaVirtuel::ecrireLettre);
    }
    // Set ahead of montrerCasse, which reads it: the keypad opens in capitals each time.
    lettreMin = false;
    montrerCasse();
    armerTouche("toucheR");
    child("toucheR")->on(rt::Ev::Press, this, &ClavierAlphaVirtuel::effacer);
    for (const char* nom : {"toucheMin", "toucheMaj"}) {
        auto t = child<rt::Clip>(nom);
        t->gotoAndStop(1);
        t->setHandCursor(true);
        t->on(rt::Ev::Press, this, &ClavierAlphaVirtuel::MajMin);
    }
}

void ClavierAlphaVirtuel::ecrireLettre(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    // "touche" and two more characters make 8, which lets the code below read nom[6] and nom[7];
    // toucheR and toucheMin fail here.
    if (nom.size() != 8 || nom.compare(0, 6, "touche") != 0) return;
    // touche12 gives 1 * 10 + 2 = 12, so index 2, the letter C.
    int k = (nom[6] - '0') * 10 + (nom[7] - '0');
    if (k < kPremiere || k > kDerniere) return;
    const std::string& alphabet = lettreMin ? caracMIN : caracMAJ;
    // With the alphabets still empty, a press writes nothing.
    if (std::size_t(k - kPremiere) >= alphabet.size()) return;
    char lettre = alphabet[std::size_t(k - kPremiere)];
    // Pressing A then B leaves "B" when uneLettre is true, and "AB" when it is false.
    if (uneLettre)
        lettreTotal = std::string(1, lettre);
    else
        lettreTotal += lettre;
}

void ClavierAlphaVirtuel::effacer()
{
    lettreTotal.clear();
}

void ClavierAlphaVirtuel::MajMin(rt::Event& e)
{
    if (!e.currentTarget) return;
    lettreMin = e.currentTarget->name() == "toucheMin";
    montrerCasse();
}

void ClavierAlphaVirtuel::montrerCasse()
{
    // The key shown is the one that leads to the other case: toucheMin while in capitals.
    child("toucheMin")->setVisible(!lettreMin);
    child("toucheMaj")->setVisible(lettreMin);
    etiqueterLettres();
}

void ClavierAlphaVirtuel::etiqueterLettres()
{
    const std::string& alphabet = lettreMin ? caracMIN : caracMAJ;
    for (int k = kPremiere; k <= kDerniere; ++k) {
        std::size_t i = std::size_t(k - kPremiere);
        auto etiquette = child("touche" + std::to_string(k))->child<rt::TextField>("etiquette");
        // An index past the alphabet blanks the label, as when the alphabets are not filled yet.
        etiquette->setText(i < alphabet.size() ? std::string(1, alphabet[i]) : "");
    }
}

}  // namespace kit
