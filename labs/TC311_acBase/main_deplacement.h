#pragma once

#include "platform/core/clip.h"

namespace tc311 {

// The hand that carries TP 1's pH meter (`mainD`): one play from frame 1 takes the bench meter
// (frame 7), rinses its probe under the water jet (frames 16 to 24) and stops on frame 36.
class MainEnDeplacement : public rt::Clip {
public:
    MainEnDeplacement();

private:
    void montrer(const char* nom, bool visible);
    void pipette(int frame);
};

}  // namespace tc311
