#pragma once

#include <string>

#include "platform/core/display_object.h"

namespace kit {

// Drops the dragged `objet` on the first of `parent`'s places `<prefixe>1` to `<prefixe><n>`
// it overlaps, at that place's position; false when it overlaps none.
bool deposerSur(rt::DisplayObject& objet, const rt::DisplayObject& parent, const std::string& prefixe, int n);

}  // namespace kit
