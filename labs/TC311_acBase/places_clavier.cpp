#include "tc311.h"

namespace tc311 {

// The curve screens (TP 4 and 5) fill the sheet with lists: the keypad opens over the graph's
// right part, where neither curve runs, so the jump, both ends of the curve and the volume
// scale the pupil reads stay in sight. The other screens keep the set-up's place.
std::vector<kit::PlaceClavier> placesClavier()
{
    return {{12, 540, 196}, {13, 540, 196}};
}

}  // namespace tc311
