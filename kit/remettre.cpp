/*
 * Resets a clip's frame, position and scale, then returns the same reference so the call can be
 * used inline.
 */
#include "remettre.h"

namespace kit {

rt::Ref<rt::Clip> remettre(rt::Ref<rt::Clip> objet, double x, double y, double echelle)
{
    objet->gotoAndStop(1);
    objet->setPosition(x, y);
    objet->setScale(echelle);
    return objet;
}

}  // namespace kit
