#pragma once

#include <QFont>
#include <string>

#include "platform/core/services.h"

namespace rtqt {

// Gives the font library a configuration of its own that holds only the four DejaVu Sans
// faces, taken from the system's cache of their folder when it is up to date: reading the
// system's configuration and registering every installed font took more of the start-up
// than drawing the first picture, and every text we show is in DejaVu Sans. To be called
// before the application object is made.
void useBundledFontsOnly();

// Makes sure of DejaVu Sans (regular and bold; the obliques, when present, with the first
// leaning style), from its files in the system's font folder where the cache did not give
// it, so that every machine lays text out with the same glyphs.
// False, with a message naming the missing file, when a required face cannot be loaded.
bool loadBundledFont(std::string* error);

// The font a text style is painted with. Sizes are whole stage pixels.
QFont fontFor(const rt::TextStyle& style);

}  // namespace rtqt
