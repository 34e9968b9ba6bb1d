#pragma once

#include "platform/core/clip.h"

namespace kit {

// The score bar `score` (instance `barreScore`): `carre` draws a scale of n points on its
// frame n and `rond` marks n points earned. It only holds both still; the lab sets them,
// usually through afficherScore (ActiviteTP::actualiserNotation does).
class Score : public rt::Clip {
public:
    static constexpr int kMaxPoints = 32;
    static constexpr int kParRang = 16;  // the dots the row holds at their drawn size
    Score();
};

// Bar shown while maxTot > 0 with `carre` on frame maxTot; `rond` shown on frame noteTot
// while noteTot > 0, else hidden on frame 1 with the bar's `zero` shown in its place. `montrer` false hides the bar whatever maxTot.
// Past kParRang points both rows of dots narrow alike, so that they stay one row in the bar.
void afficherScore(rt::DisplayObject* barre, unsigned noteTot, unsigned maxTot, bool montrer = true);

}  // namespace kit
