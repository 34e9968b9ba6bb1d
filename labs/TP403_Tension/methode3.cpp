/*
 * Follows the ruler clip: its frame gives the step, the step selects the text, and the step's
 * button decides whether the converter is visible. `ctrl[1]` to `ctrl[5]` remember the steps
 * already seen, and a closing message appears once all five are marked.
 */
#include "kit/bt_regle.h"
#include "platform/core/text_field.h"
#include "tp403.h"

namespace tp403 {

void TP403::initialiserMet3()
{
    preparerMethode();
    preparerAppareils({.generateur = 1, .boitier = 2, .calibre = 6, .selecteurLibre = false});
    child<rt::Clip>("lampe1")->gotoAndStop(1);
    child<rt::Clip>("lampe1.ampoule")->gotoAndStop(1);
    child<rt::TextField>("multimetre.boutons.affichage")->setText("0.00");
    for (int i = 1; i <= 5; ++i) ctrl[std::size_t(i)] = false;
    etape = 0;
    child<rt::Clip>("regle")->gotoAndStop(1);
}

void TP403::actualiserMet3()
{
    // Frame 1 is step 0, so frame 4 gives step 3 with `mess_MD33` and `btRegle3`.
    etape = child<rt::Clip>("regle")->currentFrame() - 1;
    auto holder = child<rt::Clip>("convertisseur");
    if (etape == 0) {
        ecrireLignes("mess_MD30", "mess_MD36", "", "");
        holder->setVisible(false);
        holder->gotoAndStop(1);
    } else if (etape >= 1 && etape <= 5) {
        ecrireLignes("mess_MD3" + std::to_string(etape), "", "mess_MD37", "");
        auto bouton = child<kit::BtRegleTC311>("regle.btRegle" + std::to_string(etape));
        if (!bouton->ctrlUP) {
            // Going to frame 1 also runs the holder's closing script, so the converter comes back
            // empty rather than with an old entry.
            holder->setVisible(false);
            holder->gotoAndStop(1);
        } else {
            holder->setVisible(true);
        }
        ctrl[std::size_t(etape)] = true;
    }
    bool tous = true;
    for (int i = 1; i <= 5; ++i) tous = tous && ctrl[std::size_t(i)];
    // Set after ecrireLignes, which is given an empty fourth line in both branches.
    ligne4 = tous ? message("mess_MD02") : "";
}

}  // namespace tp403
