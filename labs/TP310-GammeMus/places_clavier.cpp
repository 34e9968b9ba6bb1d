#include "tp310.h"

namespace tp310 {

// Only the screens with number fields show the keypad. Méthode 3: under the sheet, left of
// the two signals whose patterns the pupil counts; TP 2: beside its sheet; TP 3 and 6: under
// their sheet, left of the piano.
std::vector<kit::PlaceClavier> placesClavier()
{
    return {{4, 30, 310}, {11, 290, 345}, {12, 90, 370}, {15, 90, 370}};
}

}  // namespace tp310
