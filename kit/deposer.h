#pragma once

#include <string>

#include "platform/core/display_object.h"
#include "platform/core/geometry.h"

namespace kit {

// Drops the dragged `objet` on the first of `parent`'s places `<prefixe>1` to `<prefixe><n>`
// it overlaps, at that place's position; false when it overlaps none.
bool deposerSur(rt::DisplayObject& objet, const rt::DisplayObject& parent, const std::string& prefixe, int n);

// Ends the drag of `objet`: at `cible` when it was let go over its target (`dessus`), else back
// at `depart`; says which.
bool deposerOuRamener(rt::DisplayObject& objet, bool dessus, rt::Point cible, rt::Point depart);

}  // namespace kit
