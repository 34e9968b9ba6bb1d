#include "kit/animation_symboles.h"
#include "tp305.h"

namespace tp305 {

void TP305::definirMethodes()
{
    definirMethode(2, &TP305::initialiserImg2, &TP305::actualiserImg2, kit::MiseEnLignes::LigneVide);
    definirMethode(3, &TP305::initialiserImg3, &TP305::actualiserImg3, kit::MiseEnLignes::Suivies);
    definirMethode(4, &TP305::initialiserImg4, &TP305::actualiserImg4, kit::MiseEnLignes::Suivies);
}

void TP305::initialiserImg2()
{
    preparerMethode();
    kit::animation_symboles::initialiser(*this);
    ecrireLignes("mess_MD10", "", "mess_MD01", "");
    for (int s = 1; s <= 3; ++s) {
        auto d = child("aniMet1.drag" + std::to_string(s));
        d->on(rt::Ev::Press, this, &TP305::resetAniM1);
        d->on(rt::Ev::Release, this, &TP305::jouerAniM1);
    }
}

void TP305::resetAniM1(rt::Event& e) { kit::animation_symboles::recommencer(*this, kit::animation_symboles::symbole(e)); }

void TP305::jouerAniM1(rt::Event& e)
{
    if (unsigned s = kit::animation_symboles::symbole(e)) etape = int(s);
}

void TP305::actualiserImg2() { kit::animation_symboles::actualiser(*this); }

}  // namespace tp305
