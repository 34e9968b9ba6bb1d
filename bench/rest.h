#pragma once

namespace bench {

// The start screen and each lab's first TP screen in a real window of that size, left alone
// for `seconds` after one to settle, beside a bare Qt window: what wakes the process
// (timer events, the window's ticks and repaints, every wake-up from sleep) and its share
// of a core, through the event loop as a pupil's machine runs it.
void measureRest(int w, int h, double seconds);

}  // namespace bench
