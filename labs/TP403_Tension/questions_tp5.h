#pragma once

#include "platform/core/clip.h"

namespace tp403 {

// The question sheet `aniQuest1`: one frame per layout of questions, each of which sets up
// its lists, the titles of its answer blocks and what their fields accept.
class QestionsTP5 : public rt::Clip {
public:
    QestionsTP5();

private:
    void initialiserListes();
    void titrer(const char* t1, const char* t2, const char* t3);
};

}  // namespace tp403
