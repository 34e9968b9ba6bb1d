#include "tp403.h"

namespace tp403 {

void TP403::definirMethode(int frame, void (TP403::*initialiser)(), void (TP403::*actualiser)(),
                           kit::MiseEnLignes mise)
{
    kit::Ecran e;
    e.boutons = {"btIndex"};
    e.initialiser = [this, initialiser] { (this->*initialiser)(); };
    e.actualiser = [this, actualiser] { (this->*actualiser)(); };
    e.mise = mise;
    definirEcran(frame, e);
}

void TP403::preparerMethode()
{
    bouton("btSuite")->setVisible(false);
    preparerTexteEtClavier();
    // Beside the Méthode drawings rather than over them.
    clavier()->setPosition(290, 65);
}

}  // namespace tp403
