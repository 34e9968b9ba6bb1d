#pragma once

#include "platform/core/clip.h"

namespace kit {

// A bench object back as a screen starts it: its first frame, at its place and scale.
rt::Ref<rt::Clip> remettre(rt::Ref<rt::Clip> objet, double x, double y, double echelle);

}  // namespace kit
