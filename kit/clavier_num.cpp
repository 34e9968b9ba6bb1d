#include "clavier_num.h"

#include "kit/host.h"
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
        etiquette->setText(k < int(caracTouche.size()) ? caracTouche[k] : std::string(1, char('0' + k)));
        etiquette->setMouseEnabled(false);
        if (variante_ == VarianteClavier::TC406)
            t->on(rt::Ev::Press, this, &ClavierNumVirtuel::ecrireNombre);
        else
            t->on(rt::Ev::Press, this, &ClavierNumVirtuel::ecrire);
    }
    armerTouche("toucheR");
    child("toucheR")->on(rt::Ev::Press, this, &ClavierNumVirtuel::effacer);
    armerTouche("toucheV");
    rearmerVirgule();
}

bool ClavierNumVirtuel::virguleArmee() const
{
    auto v = child("toucheV");
    return variante_ == VarianteClavier::TC406
               ? v->has(rt::Ev::Press, rt::HandlerKey::ofMember(this, &ClavierNumVirtuel::ecrireNombre))
               : v->has(rt::Ev::Press, rt::HandlerKey::ofMember(this, &ClavierNumVirtuel::ecrire));
}

void ClavierNumVirtuel::rearmerVirgule()
{
    auto v = child("toucheV");
    if (variante_ == VarianteClavier::TC406)
        v->on(rt::Ev::Press, this, &ClavierNumVirtuel::ecrireNombre);
    else
        v->on(rt::Ev::Press, this, &ClavierNumVirtuel::ecrire);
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
    const std::string& nom = e.currentTarget->name();
    if (nom == "toucheV")
        nTotal += '.';
    else if (nom.size() > 6 && nom.compare(0, 6, "touche") == 0)
        nTotal += nom[6];
}

void ClavierNumVirtuel::effacer()
{
    nTotal.clear();
    if (variante_ == VarianteClavier::TC406) return;
    if (variante_ == VarianteClavier::TP403)
        if (auto* hote = parentClip(this)) hote->child<rt::TextField>("resultat")->setText("");
    rearmerVirgule();
}

void ClavierNumVirtuel::couleurRouge(rt::Event& e)
{
    Clavier::couleurRouge(e);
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
