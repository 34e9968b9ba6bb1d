#pragma once

#include <string>

namespace launcher {

// What the installation decides: the "Quitter" button, the teacher password (as a hashed
// record, never in the clear) and the host of the web site for the teacher links.
struct Settings {
    bool osWindows = false;
    std::string passwordRecord;  // empty: no password is set
    std::string host;
};

}  // namespace launcher
