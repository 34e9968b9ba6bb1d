/*
 * Defines TP 10, where the pupil places components in a schematic and is marked on the placement
 * alone. Each update refreshes the lead displays and the live mark, then shows either the
 * instructions or, after validation, the result. A correction button is offered when the mark
 * falls short of the maximum.
 */
#include "drag_dipoles.h"
#include "platform/core/text_field.h"
#include "tp403.h"

namespace tp403 {

void TP403::definirTP10()
{
    auto e = ecranDe({"btFin", "btVerif"}, &TP403::initialiserImg19, &TP403::actualiserImg19);
    e.notation.tp = 10;
    e.notation.ligneInvite = 3;
    e.notation.invite = "mess_TP01";
    // One item carries all 3 points and no halving rule is set, so the placement is worth either 3
    // or 0, matching the maximum given to `preparerTP`.
    e.notation.items = {
        {"placementDipole.smiley", [this] { return child<DragDipoles>("placementDipole")->placementJuste(); }, 3},
    };
    definirEcran(19, e);
}

void TP403::initialiserImg19()
{
    preparerTP(10, 3);
    ecrireBulle({"mess_R100", "mess_R101", "mess_R102", "mess_R103"});
    bouton("btCorrige")->on(rt::Ev::Press, this, &TP403::corriger);
    consigneTP10();
}

void TP403::consigneTP10()
{
    // The first three messages get a line each, while the last two continue the third line after a
    // space.
    ligne1 = message("mess_TP100") + "\n" + message("mess_TP101") + "\n" + message("mess_TP102") + " " +
             message("mess_TP103") + " " + message("mess_TP104");
    ligne2.clear();
    ligne3 = message("mess_TP01");
    ligne4.clear();
}

void TP403::actualiserImg19()
{
    child<rt::TextField>("affichRouge")->setText(ctrlConduRouge);
    child<rt::TextField>("affichNoir")->setText(ctrlConduNoir);
    // Runs before the validation test, so the mark is refreshed in both states.
    noterEnDirect();
    if (!ctrlValid) {
        consigneTP10();
        return;
    }
    afficherVerifie();
    if (notAffiche != maxAffiche) {
        // Written after `afficherVerifie`, so this message is the one that stays in the third line
        // when points are missing.
        ligne3 = message("message004");
        bouton("btCorrige")->setVisible(true);
    }
}

void TP403::corriger() { child<DragDipoles>("placementDipole")->corriger(); }

}  // namespace tp403
