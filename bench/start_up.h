#pragma once

namespace bench {

// From exec to the start screen's first picture at that size, painted into an image, and
// nothing more: the figure to set beside a bare Qt window's. 0 on success.
int firstPicture(int argc, char** argv, int w, int h);

// From exec to the start screen settled in a real window of that size: its first picture,
// then the first tick and whatever that tick repaints. Prints the processor time, resident
// memory and whole repaints at both moments. 0 on success.
int settledPicture(int argc, char** argv, int w, int h);

}  // namespace bench
