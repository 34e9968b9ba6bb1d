#pragma once

#include <optional>

#include "display_object.h"

namespace rt {

// In stage coordinates, what painting `o` and its children covers now; none when it is
// hidden or transparent (itself or an ancestor) or not on a stage.
std::optional<Rect> paintedBounds(const DisplayObject& o);

}  // namespace rt
