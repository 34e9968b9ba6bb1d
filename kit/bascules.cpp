/*
 * Arms the same click handler on frames 1 and 2; each subclass's allerImage decides how the click
 * moves between them.
 */
#include "bascules.h"

namespace kit {

Bascule::Bascule()
{
    frameScript(1, [this] {
        stop();
        armer();
    });
    frameScript(2, [this] { armer(); });
}

void Bascule::armer()
{
    setHandCursor(true);
    on(rt::Ev::Click, this, &Bascule::allerImage);
}

void BtSupprim::allerImage()
{
    if (currentFrame() == 1) nextFrame();
    else prevFrame();
}

void Cac::allerImage() { gotoAndStop(currentFrame() == 1 ? 2 : 1); }

}  // namespace kit
