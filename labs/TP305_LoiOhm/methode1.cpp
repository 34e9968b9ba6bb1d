/*
 * Registers the three Méthode screens on frames 2 to 4; the first one leaves its set-up and
 * updates to the symbol helpers it calls.
 */
#include "tp305.h"

namespace tp305 {

void TP305::definirMethodes()
{
    definirMethode(2, &TP305::initialiserImg2, &TP305::actualiserImg2, kit::MiseEnLignes::LigneVide);
    definirMethode(3, &TP305::initialiserImg3, &TP305::actualiserImg3, kit::MiseEnLignes::Suivies);
    definirMethode(4, &TP305::initialiserImg4, &TP305::actualiserImg4, kit::MiseEnLignes::Suivies);
}

void TP305::initialiserImg2()
{
    preparerMethode();
    initialiserSymboles();
}

void TP305::actualiserImg2() { actualiserSymboles(); }

}  // namespace tp305
