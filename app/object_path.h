#pragma once

#include <string>
#include <vector>

#include "platform/core/display_object.h"

// A stage length in whole pixels, as the checks report it.
std::string px(double v);

// A text's first line, cut to 40 bytes at a whole UTF-8 character.
std::string excerpt(const std::string& text);

// An object's instance names joined by "." under the first of `roots` that holds it; an unnamed
// object shows as "?", a static text by its first words, the stage itself as "stage".
std::string objectPath(const rt::DisplayObject* o, const std::vector<const rt::DisplayObject*>& roots);
