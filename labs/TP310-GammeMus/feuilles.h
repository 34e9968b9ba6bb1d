#pragma once

#include "platform/core/clip.h"

namespace tp310 {

// The question sheets of the TP steps; each fills its lists when it comes on screen.

// Steps 2, 3 and 6: frequency blocks "F = " with the units "s" and "Hz"; step 2 adds the
// octave lists `cb3` and `cb4`.
class FeuilleFrequences : public rt::Clip {
public:
    FeuilleFrequences();
    static constexpr int kHz = 1;
    static constexpr int kDivisee = 0, kInchangee = 1, kMultipliee = 2;
};

// Steps 5 and 8: one list per question.
class QuestionTP5 : public rt::Clip {
public:
    QuestionTP5();
};

class QuestionTP8 : public rt::Clip {
public:
    QuestionTP8();
};

}  // namespace tp310
