#pragma once

#include "platform/core/clip.h"

namespace tc311 {

// TP 2's burette (`burette200`): stopped full on frame 1, each later frame one step of the
// pouring. A release on its tap `robinet` opens it (frame 2) or closes it; the main clip
// reads the tap's frame and plays the burette while it is open.
class Burette200 : public rt::Clip {
public:
    Burette200();

    void robinetOn();
    void montrerMain();
    void masquerMain();
};

}  // namespace tc311
