#pragma once

#include <cstddef>

#include "platform/core/members.h"

namespace kit {

// The points of a TP sheet's parts, `notTPA` to `notTPF`, that several labs keep alike; a lab
// derives from it beside ActiviteTP and exposes them by those names.
struct NotesParties {
    int notTPA = 0, notTPB = 0, notTPC = 0, notTPD = 0, notTPE = 0, notTPF = 0;

    void exposerParties(rt::MemberTable& m);
    // Part `i` from 0 (`notTPA`) to 5 (`notTPF`), for a lab that marks its parts in turn.
    int& partie(std::size_t i);
};

}  // namespace kit
