#include "tc509.h"

namespace tc509 {

// The benches' sheet asks for what the beaker's scale and the balance read: the keypad opens
// above the bench, under the lines of feedback, clear of the balance's reading and keys,
// of the beaker and of the sheet. On Méthode 3 a smaller keypad leaves "Solution saturée !"
// and the stopwatch whole.
std::vector<kit::PlaceClavier> placesClavier()
{
    std::vector<kit::PlaceClavier> places{{.ecran = 5, .x = 112, .y = 100, .echelle = 0.85}};
    for (int ecran = 12; ecran <= 15; ++ecran) places.push_back({ecran, 130, 90});  // TP 3 to 6
    return places;
}

}  // namespace tc509
