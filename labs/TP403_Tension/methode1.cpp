#include "kit/animation_symboles.h"
#include "tp403.h"

namespace tp403 {

void TP403::initialiserMet1()
{
    preparerMethode();
    kit::animation_symboles::initialiser(*this);
    ecrireLignes("mess_MD10", "", "mess_MD01", "");
    for (int s = 1; s <= 3; ++s) {
        auto d = child("aniMet1.drag" + std::to_string(s));
        d->on(rt::Ev::Press, this, &TP403::resetAniM1);
        d->on(rt::Ev::Release, this, &TP403::jouerAniM1);
    }
}

void TP403::resetAniM1(rt::Event& e) { kit::animation_symboles::recommencer(*this, kit::animation_symboles::symbole(e)); }

void TP403::jouerAniM1(rt::Event& e)
{
    if (unsigned s = kit::animation_symboles::symbole(e)) etape = int(s);
}

void TP403::actualiserMet1() { kit::animation_symboles::actualiser(*this); }

}  // namespace tp403
