#pragma once

#include <cstddef>
#include <string>

#include "platform/core/display_object.h"

namespace kit {

// Widgets number themselves from a digit at a fixed place in their instance name
// (`btAvis3`, `btRegle2`, `drag1`): the character at `index` (from 0), or "" when the name is shorter.
std::string caractereDuNom(const rt::DisplayObject& o, std::size_t index);

// The same character read as a whole number; 0 when it is no digit.
unsigned chiffreDuNom(const rt::DisplayObject& o, std::size_t index);

}  // namespace kit
