/*
 * Wires the tap once, on frame 1: its hand shows on entry or press and hides on leaving or
 * release, and a release also moves the tap between frames 1 and 2.
 */
#include "burette.h"

#include "kit/garde.h"

namespace tc311 {

Burette200::Burette200()
{
    frameScript(1, [this] {
        stop();
        auto robinet = child("robinet");
        robinet->setHandCursor(true);
        kit::attacherGarde(*robinet, rt::Ev::Release, this, &Burette200::robinetOn);
        kit::attacherGarde(*robinet, rt::Ev::Enter, this, &Burette200::montrerMain);
        kit::attacherGarde(*robinet, rt::Ev::Press, this, &Burette200::montrerMain);
        kit::attacherGarde(*robinet, rt::Ev::Leave, this, &Burette200::masquerMain);
    });
}

void Burette200::robinetOn()
{
    masquerMain();
    auto robinet = child<rt::Clip>("robinet");
    // From frame 2, prevFrame goes back to 1, so a second release undoes the first.
    if (robinet->currentFrame() == 1)
        robinet->gotoAndStop(2);
    else
        robinet->prevFrame();
}

void Burette200::montrerMain()
{
    child("robinet.main")->setVisible(true);
}

void Burette200::masquerMain()
{
    child("robinet.main")->setVisible(false);
}

}  // namespace tc311
