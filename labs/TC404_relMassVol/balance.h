#pragma once

#include "platform/core/clip.h"

namespace tc404 {

// The electronic balance of the bench: frame 1 off, frame 2 on; both displays show exactly
// while it is on. The lab writes the mass into `etiquette1` whether it is on or not.
class Balance : public rt::Clip {
public:
    Balance();

    void marcheArret();

private:
    void montrerAfficheurs(bool shown);
};

}  // namespace tc404
