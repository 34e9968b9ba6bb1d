#pragma once

#include "platform/core/clip.h"

namespace tc406 {

// The hands of the combustion bench. Each drives its own children from its frames; the
// bench's step machine plays, stops and moves them.

// Takes a match from the box, strikes it (lit from frame 15) and stops on frame 16 holding it.
class MainAllumette1 : public rt::Clip {
public:
    MainAllumette1();
};

// Tongs that grip the dish on frames 11 to 15 (`main0` frames 2 to 5); never stops itself.
class MainCoupelDeplace1 : public rt::Clip {
public:
    MainCoupelDeplace1();
};

// Takes a spoonful from the jar: the spoon's load shows only on its last frame.
class MainCuillereDeplaceBlanc : public rt::Clip {
public:
    MainCuillereDeplaceBlanc();
};

// The spoon itself: loaded on frame 1, emptied on its last frame, where it stops.
class MainCuillereBlanc : public rt::Clip {
public:
    MainCuillereBlanc();
};

// Test-tube tongs: empty until frame 15, where they hold the tube.
class MainTubeDeplace : public rt::Clip {
public:
    MainTubeDeplace();
};

}  // namespace tc406
