/*
 * Runs screen 4, where the frame of the clip `regle` picks one of five steps and each step redraws
 * the whole picture. The initialiser puts every clip in its starting state and wires the
 * magnifier. The update then turns the frame into `etape`, reads that row of the table, and
 * derives texts, formula, arrows, vessels and balance reading from it. Nothing is carried over
 * from the previous step, so the steps can be visited in any order.
 */
#include <algorithm>

#include "platform/core/text_field.h"
#include "tc509.h"

namespace tc509 {

namespace {
struct EtapeMethode2 {
    const char* lignes[4];
    bool resultat;  // the last step: arrows, emptied glass, tared balance
};
// Row order follows the frames of `regle`: frame 3 gives step 2, the third row, and shows frame 3
// of `formule`.
constexpr EtapeMethode2 kEtapes[] = {
    {{"mess_MD30", "mess_MD31", "mess_MD32", "message005"}, false},
    {{"mess_MD32", "", "mess_MD33", ""}, false},
    {{"mess_MD32", "", "mess_MD34", ""}, false},
    {{"mess_MD32", "", "mess_MD35", ""}, false},
    {{"mess_MD36", "", "mess_MD37", "mess_MD02"}, true},
};
}

void TC509::definirMethode2()
{
    definirEcran(4, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserImg4(); },
                     .actualiser = [this] { actualiserImg4(); }});
}

void TC509::initialiserImg4()
{
    preparerTexte();
    child<rt::Clip>("verre1")->gotoAndStop(1);
    child<rt::Clip>("becher")->gotoAndStop(1);
    auto balance = child<rt::Clip>("balance");
    balance->setMouseChildren(false);
    balance->gotoAndStop(2);
    child<rt::TextField>("balance.etiquette1")->setText("50.00");
    child<rt::Clip>("regle")->gotoAndStop(1);
    auto loupe = child("bt_Loupe");
    loupe->on(rt::Ev::Press, this, &TC509::zoomer);
    loupe->on(rt::Ev::Release, this, &TC509::dezoomer);
    // Sliding off the magnifier with the button held ends the zoom just as a release does.
    loupe->on(rt::Ev::Leave, this, &TC509::dezoomer);
}

void TC509::actualiserImg4()
{
    // The clamp keeps the index inside the five rows; a sixth row also needs the upper bound
    // raised to 5.
    etape = std::clamp(child<rt::Clip>("regle")->currentFrame() - 1, 0, 4);
    const EtapeMethode2& e = kEtapes[etape];
    ecrireLignes(e.lignes[0], e.lignes[1], e.lignes[2], e.lignes[3]);
    // The hint of the first step stands two lines lower.
    if (etape == 0) ligne4 = "\n\n" + ligne4;
    child<rt::Clip>("formule")->gotoAndStop(etape + 1);
    child("fleche1")->setVisible(e.resultat);
    child("fleche2")->setVisible(e.resultat);
    child<rt::Clip>("verre1")->gotoAndStop(e.resultat ? 2 : 1);
    child<rt::Clip>("becher")->gotoAndStop(e.resultat ? 2 : 1);
    child<rt::TextField>("balance.etiquette1")->setText(e.resultat ? "00.00" : "50.00");
    for (int k = 1; k <= 9; ++k) child("s" + std::to_string(k))->setVisible(!e.resultat);
}

}  // namespace tc509
