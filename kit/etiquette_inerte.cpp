/*
 * Gives a clip a first-frame script that keeps a reference to it.
 */
#include "etiquette_inerte.h"

namespace kit {

void figerAvecEtiquetteInerte(rt::Clip& clip)
{
    clip.frameScript(1, [&clip] {
        clip.stop();
        clip.child("etiquette")->setMouseEnabled(false);
    });
}

}  // namespace kit
