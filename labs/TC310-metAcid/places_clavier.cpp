#include "tc310.h"

namespace tc310 {

// The pH sheets (TP 1 and 3) cover the top of the bench: the keypad opens, a little smaller, on
// the bench's front, under the tubes and the beaker, left of the pH meter the pupil reads.
std::vector<kit::PlaceClavier> placesClavier()
{
    return {{.ecran = 10, .x = 120, .y = 424, .echelle = 0.82}, {.ecran = 12, .x = 120, .y = 424, .echelle = 0.82}};
}

}  // namespace tc310
