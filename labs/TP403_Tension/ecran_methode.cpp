#include "tp403.h"

namespace tp403 {

void TP403::preparerMethode()
{
    bouton("btSuite")->setVisible(false);
    preparerTexteEtClavier();
    // Beside the Méthode drawings rather than over them.
    clavier()->setPosition(290, 65);
}

}  // namespace tp403
