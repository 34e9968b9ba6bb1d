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
    // `objects`: more drawings, small and of every kind, until the stage holds that many.
    BusyStage(rt::Stage& stage, const std::string& drawingFile, int objects = 0);
    int objectCount() const { return count_; }
    // Quiet: the tick moves one small drawing only, over a still screen.
    void setQuiet(bool quiet) { quiet_ = quiet; }

private:
    void tick();

    rt::Stage& stage_;
    std::vector<std::shared_ptr<rt::DisplayObject>> moving_;
    std::shared_ptr<rt::DisplayObject> lead_;
    std::shared_ptr<rt::DisplayObject> hand_;
    int count_ = 0;
    bool quiet_ = false;
};
