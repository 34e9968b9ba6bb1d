/*
 * Settles a dragged object, either by searching numbered places or on the caller's own hit result.
 */
#include "deposer.h"

namespace kit {

bool deposerSur(rt::DisplayObject& objet, const rt::DisplayObject& parent, const std::string& prefixe, int n)
{
    for (int k = 1; k <= n; ++k) {
        auto place = parent.child(prefixe + std::to_string(k));
        // A number with no such child is skipped, so the numbering may have gaps.
        if (place && objet.hitTestObject(*place)) {
            objet.setPosition(place->x(), place->y());
            return true;
        }
    }
    return false;
}

bool deposerOuRamener(rt::DisplayObject& objet, bool dessus, rt::Point cible, rt::Point depart)
{
    objet.stopDrag();
    rt::Point p = dessus ? cible : depart;
    objet.setPosition(p.x, p.y);
    return dessus;
}

}  // namespace kit
