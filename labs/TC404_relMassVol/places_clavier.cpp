#include "tc404.h"

namespace tc404 {

// The sheet asks what the balance and the graduated cylinder read: the keypad opens above the
// bench, between the cylinder's scale and the table of densities, clear of the balance, of the
// object in the water and of the magnifier; series 7, whose instructions run longer and whose
// bolt waits beside the balance, opens it under the instructions.
std::vector<kit::PlaceClavier> placesClavier()
{
    std::vector<kit::PlaceClavier> places;
    for (int ecran = 10; ecran <= 16; ++ecran) places.push_back({ecran, 165, 84});
    places.push_back({17, 165, 166});
    return places;
}

}  // namespace tc404
