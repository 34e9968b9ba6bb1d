/*
 * Prepares a Méthode screen with its symbols and hands its updates to actualiserSymboles.
 */
#include "tp403.h"

namespace tp403 {

void TP403::initialiserMet1()
{
    preparerMethode();
    initialiserSymboles();
}

void TP403::actualiserMet1() { actualiserSymboles(); }

}  // namespace tp403
