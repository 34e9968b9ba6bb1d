#include "tc504.h"

namespace tc504 {

// The sheets ask what the curve reads: the keypad never lies on the graph, its axes or the
// instructions. The Méthode screens leave only the corner above the graph, where a smaller
// keypad fits; on the TP sheets it opens, a little smaller, under the graph's time markers.
std::vector<kit::PlaceClavier> placesClavier()
{
    std::vector<kit::PlaceClavier> places;
    for (int ecran : {3, 4}) places.push_back({.ecran = ecran, .x = 590, .y = 54, .echelle = 0.82});
    for (int ecran = 11; ecran <= 14; ++ecran) places.push_back({.ecran = ecran, .x = 356, .y = 404, .echelle = 0.94});
    return places;
}

}  // namespace tc504
