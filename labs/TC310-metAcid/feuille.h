#pragma once

#include "platform/core/clip.h"

namespace tc310 {

// The question sheet of TP screens 1 to 3, one page per screen. Showing a page puts its
// marks on "wrong", fills its lists (each on its prompt, so an untouched list earns
// nothing) and empties the pH field.
class QuestTP2 : public rt::Clip {
public:
    static constexpr const char* kInvite = "Choisir…";
    QuestTP2();

    // Shows a page afresh, also when it is the page already shown.
    void montrerPage(int page);

private:
    void remplirPage(int page);
};

}  // namespace tc310
