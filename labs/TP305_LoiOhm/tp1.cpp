/*
 * Runs the step where meters are placed in the circuit, worth 2 points. The same placementJuste
 * test feeds the mark and the smiley, and preparerTP clears the correction request on entry.
 */
#include "drag_mes_electriques.h"
#include "tp305.h"

namespace tp305 {

void TP305::definirTP1()
{
    auto e = ecranDe({"btIndex", "btFin", "btVerif"}, &TP305::initialiserImg10, &TP305::actualiserImg10);
    e.notation.tp = 1;
    auto juste = [this] { return child<DragMesElectriques>("placementDipole")->placementJuste(); };
    e.notation.items = {{"placementDipole.smiley", juste, 2}};
    definirEcran(10, e);
}

void TP305::initialiserImg10()
{
    preparerTP(270, 327, 25, 50, 290, 65);
    ecrireLignes("mess_TP10", "mess_TP11", "mess_TP01", "");
}

void TP305::actualiserImg10()
{
    noterEtape();
    auto panneau = child<DragMesElectriques>("placementDipole");
    if (!ctrlValid) {
        ecrireLignes("mess_TP10", "mess_TP11", "mess_TP01", "");
    } else {
        if (child("bulleExplic")->visible()) bouton("btCorrige")->setVisible(true);
        ligne3 = bouton("btCorrige")->visible() ? message("message004") : "";
        ligne4.clear();
        // Correcting comes before the smiley is set below, so the face reflects the corrected
        // placement, while noterEtape has already run for this update.
        if (ctrlCorrige) panneau->corriger();
    }
    child<rt::Clip>("placementDipole.smiley")->gotoAndStop(panneau->placementJuste() ? 1 : 2);
}

}  // namespace tp305
