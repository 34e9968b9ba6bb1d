#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/stage.h"

// A screen busier than any lab's: a few hundred drawings, texts and drawing files,
// tinted and half-transparent groups, lists, a scroll bar and a lead drawn by code.
// Its tick moves some of it, as a lab does while the pupil drags.
class BusyStage {
public:
    BusyStage(rt::Stage& stage, const std::string& drawingFile);
    int objectCount() const { return count_; }

private:
    void tick();

    rt::Stage& stage_;
    std::vector<std::shared_ptr<rt::DisplayObject>> moving_;
    std::shared_ptr<rt::DisplayObject> lead_;
    int count_ = 0;
};
