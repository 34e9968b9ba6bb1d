#pragma once

#include "platform/core/clip.h"

namespace kit {

// A clip that stands on its first frame with a label `etiquette` that lets the pointer through
// to it: frame 1's script stops it there and makes the label inert.
void figerAvecEtiquetteInerte(rt::Clip& clip);

}  // namespace kit
