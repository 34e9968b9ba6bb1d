#pragma once

#include <string>

namespace bench {

// The start screen and each lab's first TP screen in a real window of that size, left alone
// for `seconds` after one to settle, beside a bare Qt window: what wakes the process
// (timer events, the window's ticks and repaints, every wake-up from sleep) and its share
// of a core, through the event loop as a pupil's machine runs it.
void measureRest(int w, int h, double seconds);
// The same for the screen a scenario file leaves, from its last line on (a wait it started
// is what is measured, so no second to settle).
void measureAfterScript(int w, int h, double seconds, const std::string& script);

}  // namespace bench
