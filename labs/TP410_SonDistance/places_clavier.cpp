#include "tp410.h"

namespace tp410 {

// The soundings (TP 5 to 8) ask for the time between the sonar's two tags, "0" and the echo's:
// the keypad opens under the bench, off the instructions, the sonar screen and its tags. The
// other screens keep the set-up's place, left of the bench.
std::vector<kit::PlaceClavier> placesClavier()
{
    std::vector<kit::PlaceClavier> places;
    for (int ecran = 14; ecran <= 17; ++ecran) places.push_back({ecran, 150, 398});
    return places;
}

}  // namespace tp410
