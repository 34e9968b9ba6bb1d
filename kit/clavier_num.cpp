/*
 * Turns key presses into text in nTotal. Opening the keypad attaches one press handler, picked by
 * variant, to the digit keys and the point key. Both handlers append through taper and then detach
 * themselves from the point key, which stays dead after one point until it is armed again.
 * Clearing, adopting typed text and rearmerVirgule decide when that happens.
 */
#include "clavier_num.h"

#include "kit/detenteur.h"
#include "platform/core/text_field.h"

namespace kit {

namespace {
constexpr const char* kLegende = "Clavier numérique";
}

ClavierNumVirtuel::ClavierNumVirtuel(VarianteClavier v) : variante_(v)
{
    members().expose("nTotal", &nTotal);
}

const char* ClavierNumVirtuel::symbole(VarianteClavier v)
{
    switch (v) {
        case VarianteClavier::TC406:
            return "clavierNumVirtuelTC406";
        case VarianteClavier::TP403:
            return "clavierNumVirtuelTP403";
        case VarianteClavier::Standard:
            break;
    }
    return "clavierNumVirtuel2";
}

void ClavierNumVirtuel::reinitialiser()
{
    nTotal.clear();
    caracTouche.clear();
    for (char c = '0'; c <= '9'; ++c) caracTouche.emplace_back(1, c);
    stop();
    if (variante_ == VarianteClavier::Standard) legender("");
    armerToucheOpen();
}

void ClavierNumVirtuel::ouvrir()
{
    for (int k = 0; k <= 9; ++k) {
        std::string nom = "touche" + std::to_string(k);
        armerTouche(nom);
        auto t = child(nom);
        auto etiquette = t->child<rt::TextField>("etiquette");
        // Labels come from caracTouche, but a key past its end shows its own digit; the label has
        // no effect on what taper appends.
        etiquette->setText(k < int(caracTouche.size()) ? caracTouche[k] : std::string(1, char('0' + k)));
        etiquette->setMouseEnabled(false);
        t->on(rt::Ev::Press, this, frappe());
    }
    armerTouche("toucheR");
    child("toucheR")->on(rt::Ev::Press, this, &ClavierNumVirtuel::effacer);
    armerTouche("toucheV");
    rearmerVirgule();
    armerTouche("toucheMoins");
    child("toucheMoins")->on(rt::Ev::Press, this, &ClavierNumVirtuel::changerSigne);
    // The sign key may not exist yet when accepterSigne is called, so the stored choice is applied
    // here.
    child("toucheMoins")->setVisible(avecSigne_);
    // Open, the keypad no longer needs its name, and the caption would lie over the screen above it.
    legender("");
}

void ClavierNumVirtuel::accepterSigne(bool oui)
{
    avecSigne_ = oui;
    if (auto moins = child("toucheMoins")) moins->setVisible(oui);  // only keypads with a sign key
}

void ClavierNumVirtuel::changerSigne()
{
    // "12" becomes "-12" and then "12" again; an empty buffer becomes "-", so the sign may be
    // entered first.
    if (!nTotal.empty() && nTotal.front() == '-')
        nTotal.erase(0, 1);
    else
        nTotal.insert(0, 1, '-');
}

void ClavierNumVirtuel::adopter(const std::string& texte)
{
    nTotal = texte;
    // The point key must match the adopted text: "3.5" disarms it, "35" arms it.
    if (texte.find('.') == std::string::npos)
        rearmerVirgule();
    else
        child("toucheV")->off(rt::Ev::Press, this, frappe());
}

ClavierNumVirtuel::Frappe ClavierNumVirtuel::frappe() const
{
    // Attaching, detaching and testing the point key must name the same member function, since the
    // handler is looked up by object and member.
    return variante_ == VarianteClavier::TC406 ? &ClavierNumVirtuel::ecrireNombre : &ClavierNumVirtuel::ecrire;
}

bool ClavierNumVirtuel::virguleArmee() const
{
    return child("toucheV")->has(rt::Ev::Press, rt::HandlerKey::ofMember(this, frappe()));
}

void ClavierNumVirtuel::rearmerVirgule()
{
    child("toucheV")->on(rt::Ev::Press, this, frappe());
}

void ClavierNumVirtuel::ecrire(rt::Event& e)
{
    taper(e);
    if (e.currentTarget && e.currentTarget->name() == "toucheV")
        e.currentTarget->off(rt::Ev::Press, this, &ClavierNumVirtuel::ecrire);
}

void ClavierNumVirtuel::ecrireNombre(rt::Event& e)
{
    taper(e);
    if (e.currentTarget && e.currentTarget->name() == "toucheV")
        e.currentTarget->off(rt::Ev::Press, this, &ClavierNumVirtuel::ecrireNombre);
}

void ClavierNumVirtuel::taper(rt::Event& e)
{
    if (!e.currentTarget) return;
    // The character comes from the instance name: "touche7" has '7' at index 6.
    const std::string& nom = e.currentTarget->name();
    if (nom == "toucheV")
        nTotal += '.';
    else if (nom.size() > 6 && nom.compare(0, 6, "touche") == 0)
        nTotal += nom[6];
}

void ClavierNumVirtuel::effacer()
{
    nTotal.clear();
    // TC406 keeps the point key as it stands: once used, it stays dead after a clear until
    // rearmerVirgule runs.
    if (variante_ == VarianteClavier::TC406) return;
    if (variante_ == VarianteClavier::TP403)
        if (auto* hote = clipParent(this))
            if (auto resultat = hote->child<rt::TextField>("resultat")) resultat->setText("");  // its TP screens
    rearmerVirgule();
}

void ClavierNumVirtuel::couleurRouge(rt::Event& e)
{
    Clavier::couleurRouge(e);
    // The other keys share these highlight handlers with the open key, so the caption is held back
    // while the keypad is open.
    if (!ouvert()) legender(kLegende);
}

void ClavierNumVirtuel::couleurNoire(rt::Event& e)
{
    Clavier::couleurNoire(e);
    if (!ouvert()) legender("");
}

void ClavierNumVirtuel::legender(const char* texte)
{
    if (variante_ != VarianteClavier::Standard) return;
    child<rt::TextField>("etiquette")->setText(texte);
}

}  // namespace kit
