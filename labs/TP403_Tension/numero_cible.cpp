/*
 * Reads a number from the name of an event's current target and turns anything above the caller's
 * limit into 0.
 */
#include "numero_cible.h"

#include "kit/nom_instance.h"

namespace tp403 {

unsigned numeroDeLaCible(const rt::Event& e, std::size_t place, unsigned dernier)
{
    if (!e.currentTarget) return 0;
    unsigned n = kit::chiffreDuNom(*e.currentTarget, place);
    // With `dernier` at 7, a 7 is returned as is and an 8 becomes 0.
    return n <= dernier ? n : 0;
}

}  // namespace tp403
