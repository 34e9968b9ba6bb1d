#pragma once

#include <QFont>
#include <string>

#include "platform/core/services.h"

namespace rtqt {

// Loads DejaVu Sans (regular and bold, the obliques when present) from the system's
// font folder, so that every machine lays text out with the same glyphs.
// False, with a message naming the missing file, when a required face cannot be loaded.
bool loadBundledFont(std::string* error);

// The font a text style is painted with. Sizes are whole stage pixels.
QFont fontFor(const rt::TextStyle& style);

}  // namespace rtqt
