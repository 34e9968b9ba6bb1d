#pragma once

#include <string>
#include <vector>

#include "platform/core/stage.h"

// What a pupil would find wrong on the stage as it is now, one line per problem: texts and
// chosen list entries cut by their box, panels off the stage or over the navigation bar's
// buttons, texts covered by an opaque object stacked above them (objects flagged `overlay`
// in the artwork are meant to cover). Objects are named by their path under the first of
// `roots` that holds them. Text is measured with the stage's text measurer.
std::vector<std::string> layoutProblems(rt::Stage& stage, const std::vector<const rt::DisplayObject*>& roots);
