#include "deposer.h"

namespace kit {

bool deposerSur(rt::DisplayObject& objet, const rt::DisplayObject& parent, const std::string& prefixe, int n)
{
    for (int k = 1; k <= n; ++k) {
        auto place = parent.child(prefixe + std::to_string(k));
        if (place && objet.hitTestObject(*place)) {
            objet.setPosition(place->x(), place->y());
            return true;
        }
    }
    return false;
}

}  // namespace kit
