#pragma once

#include "platform/core/drawing.h"

namespace rtqt {

// Whether two primitives have the same outline: kind, box, radius, points, and the path
// itself for path data (the other kinds build theirs from the rest).
bool sameOutline(const rt::Primitive& a, const rt::Primitive& b);
// Whether two drawings paint the same: outlines, colours, line widths and files.
bool sameDrawing(const rt::Drawing& a, const rt::Drawing& b);

}  // namespace rtqt
