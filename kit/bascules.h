#pragma once

#include "platform/core/clip.h"

namespace kit {

// Click toggles: frame 1 not chosen, frame 2 chosen; each click swaps. The lab reads the
// frame and clears a toggle by showing its frame 1.
class Bascule : public rt::Clip {
public:
    Bascule();

    virtual void allerImage() = 0;

protected:
    void armer();
};

// `BtSupprim`: a term struck out when chosen (steps to the next or previous frame).
class BtSupprim : public Bascule {
public:
    void allerImage() override;
};

// `cac`: a tick box (shows the frame directly).
class Cac : public Bascule {
public:
    void allerImage() override;
};

}  // namespace kit
