#pragma once

#include <string>
#include <vector>

#include "platform/core/clip.h"

namespace tc311 {

// The question sheet `questTP2`: frame 1 for TP 1, frame 2 for TP 3, frame 3 for TP 4 and 5.
// Each frame's script fills its lists and empties its fields; the screens read and mark them.
class QuestTP2 : public rt::Clip {
public:
    QuestTP2();

    // Fills frame 3 again and clears its answers, for each curve screen.
    void initialiserQ3();

private:
    void remplir(const std::string& liste, const std::vector<std::string>& entrees);
    void viderChamp(const std::string& chemin);
    void marquesAZero(int n);
    void preparerVolume();
};

// An explanation panel of the curve screens: three meters, at the start, at the end, neutral.
class Explication : public rt::Clip {
public:
    Explication(const char* debut, const char* fin);
};

class Explication1 : public Explication {
public:
    Explication1() : Explication("2", "13") {}
};

class Explication2 : public Explication {
public:
    Explication2() : Explication("10", "5") {}
};

}  // namespace tc311
