#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/stage.h"

// Whether a press on the object does something: a drop-down list, an editable field, or an
// object that listens to presses, clicks or releases.
bool isControl(const rt::DisplayObject& o);

// The control a press at p reaches first: the hit object or its nearest control above it.
rt::DisplayObject* controlAt(const rt::Stage& stage, rt::Point p);

// Whether a press at p reaches the control: the hit object is the control or lies inside it.
bool pressReaches(const rt::Stage& stage, rt::Point p, const rt::DisplayObject& control);

// Where a press reaches the object: the middle of what shows of it, else the first point of it
// that takes the press (a strip held by its handle); none when no point does.
std::optional<rt::Point> grabPoint(const rt::Stage& stage, const rt::DisplayObject& o);

// Every shown control, and every row of an open list, that a press at the middle of what shows
// of it does not reach (a press anywhere on it, when its middle is a hole in it), one line per
// control: `PATH covered by PATH at (x, y)` or `PATH has no visible point`. Named as objectPath does.
std::vector<std::string> unreachableControls(rt::Stage& stage, const std::vector<const rt::DisplayObject*>& roots);
