#pragma once

#include "platform/core/clip.h"

namespace tc310 {

// Plays a clip on toward its last frame and holds it there; never wraps to frame 1.
inline void jouerJusquAuBout(rt::Clip& c)
{
    if (c.currentFrame() < c.totalFrames())
        c.play();
    else
        c.stop();
}

}  // namespace tc310
