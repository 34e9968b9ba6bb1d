#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/missing_child.h"

// While it lives, a use of a missing child is a fault to report, each place once: the scenario
// runner and the monkey fail on it.
class MissedChildren {
public:
    MissedChildren();
    MissedChildren(const MissedChildren&) = delete;
    MissedChildren& operator=(const MissedChildren&) = delete;

    // What was used since the last call, as "file:line: used ..." texts.
    std::vector<std::string> take();

private:
    std::set<std::string> places_;
    std::vector<std::string> fresh_;
    rt::MissingChildScope scope_;
};
