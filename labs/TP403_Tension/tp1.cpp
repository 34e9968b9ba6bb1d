/*
 * Defines TP 1, where the pupil picks a meter and a unit from two lists and places the meter on a
 * drawing. The definition holds the marking rules, the initialiser resets the screen, and the
 * update routine writes the prompt, opens the question sheet and works out the three part marks.
 */
#include "drag_mes_elec.h"
#include "platform/core/text_field.h"
#include "tp403.h"

namespace tp403 {

namespace {
// Zero-based positions in the lists that the question sheet fills on its frame 2.
constexpr int kVoltmetre = 2, kVolt = 1;
}

void TP403::definirTP1()
{
    auto e = ecranDe({"btIndex", "btQuestions", "btFin"}, &TP403::initialiserImg10, &TP403::actualiserImg10);
    e.listes = {"aniQuest1.cb1", "aniQuest1.cb2"};
    e.notation.tp = 1;
    e.notation.ligneInvite = 2;
    // The items add up to 1 + 1 + 2 = 4 points, halved to the maximum of 2 given to `preparerTP`.
    // Integer division drops the half: 3 points give 1.
    e.notation.regle = [](unsigned points) { return points / 2; };
    e.notation.items = {
        {"aniQuest1.smiley1", [this] { return choix("aniQuest1.cb1") == kVoltmetre; }, 1},
        {"aniQuest1.smiley2", [this] { return choix("aniQuest1.cb2") == kVolt; }, 1},
        {"placementDipole.smiley", [this] { return child<DragMesElec>("placementDipole")->placementJuste(); }, 2},
    };
    definirEcran(10, e);
}

void TP403::initialiserImg10()
{
    preparerTP(1, 2);
    ecrireBulle({"mess_R11", "mess_R12", "mess_R13"});
    auto feuille = child<rt::Clip>("aniQuest1");
    feuille->setVisible(false);
    // Frame 2 is the layout whose script fills `cb1` and `cb2`, which the marking reads.
    feuille->gotoAndStop(2);
    child("aniQuest1.smiley1")->setVisible(false);
    child("aniQuest1.smiley2")->setVisible(false);
    child("placementDipole.smiley")->setVisible(false);
}

void TP403::actualiserImg10()
{
    if (etape == 0) ecrireLignes("mess_TP10", "", "mess_TP11", "mess_TP04");
    if (!ouvrirFeuille(2)) return;
    child<rt::TextField>("aniQuest1.etiquette1")->setText("\n" + message("mess_Q11"));
    child<rt::TextField>("aniQuest1.etiquette2")->setText("\n" + message("mess_Q12"));
    // Once the answers are validated the part marks are no longer recomputed, so they keep the
    // values they had. The values repeat the weights of the items above and must change with them.
    if (!ctrlValid) {
        notTPA = choix("aniQuest1.cb1") == kVoltmetre ? 1 : 0;
        notTPB = choix("aniQuest1.cb2") == kVolt ? 1 : 0;
        notTPC = child<DragMesElec>("placementDipole")->placementJuste() ? 2 : 0;
    }
    noterQuestions();
}

}  // namespace tp403
