#include "tc406.h"

namespace tc406 {

// Both keypads share one place, since a screen shows one at a time: the letters unfold to the
// left of it, the digits to the right, under the formulas they type into, clear of the title,
// the instructions, the score and the launcher's buttons.
std::vector<kit::PlaceClavier> placesClavier()
{
    std::vector<kit::PlaceClavier> places;
    auto placer = [&places](int ecran, double x, double y) {
        for (const char* k : {"clavierA", "clavierN"}) places.push_back({ecran, x, y, k});
    };
    placer(6, 500, 398);  // Méthode 4: under the four formulas
    for (int ecran = 11; ecran <= 16; ++ecran) placer(ecran, 500, 370);  // TP step 3
    return places;
}

}  // namespace tc406
