#pragma once

#include <string>
#include <vector>

#include "platform/core/stage.h"

// The least height of letters, in stage pixels, for what a pupil reads from a tablet or the back
// of a class.
constexpr double kLeastReadable = 12;

// Every shown text in `part` painted under kLeastReadable stage pixels, however its clips scale or
// turn it, unless it lies in an object marked `decoration` in the artwork (a maker's label on an
// instrument): `PATH text 7 px high, under 12 px`. Named as objectPath does.
std::vector<std::string> smallTexts(const rt::DisplayObject& part, const std::vector<const rt::DisplayObject*>& roots);
