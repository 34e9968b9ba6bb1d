/*
 * Has the user name the reactants and products in two pairs of lists. The frame of the clip
 * `regle` sets the step, and each update redraws markers, texts and lists from it, so nothing else
 * has to be kept in line with that clip.
 */
#include "kit/arreter_sur_image.h"
#include "platform/core/combo_box.h"
#include "tc406.h"

namespace tc406 {

void TC406::initialiserImg4()
{
    child<rt::Clip>("regle")->gotoAndStop(1);
    kit::arreterSurImage(*this, "aniBilan1", 1, false);
    auto bilan2 = kit::arreterSurImage(*this, "aniBilan2", 1, false);
    bilan2->setPosition(5, 160);
    etape = 0;
}

void TC406::actualiserImg4()
{
    // Frames 1 to 4 of `regle` give steps 0 to 3. The value is derived on each run, so assigning
    // `etape` elsewhere has no lasting effect here.
    etape = child<rt::Clip>("regle")->currentFrame() - 1;
    auto regle = [this](int n, bool actif) {
        auto bt = child("regle.btRegle" + std::to_string(n));
        bt->setMouseEnabled(actif);
        bt->setAlpha(actif ? 1 : 0.3);
    };
    // Rule 2 opens from step 1 and rule 3 from step 2; until then they are faded and deaf to the
    // mouse.
    regle(2, etape >= 1);
    regle(3, etape >= 2);
    kit::arreterSurImage(*this, "aniBilan1", 1, true);
    for (int i = 1; i <= 4; ++i) {
        // Step 1 shows markers 1 and 2, step 2 shows 3 and 4, and step 3 shows all four.
        bool vu = etape == 3 || (etape == 1 && i <= 2) || (etape == 2 && i >= 3);
        child("aniBilan1.pastille" + std::to_string(i))->setVisible(vu);
        child("aniBilan1.fleche" + std::to_string(i))->setVisible(vu);
    }
    auto bilan2 = child<rt::Clip>("aniBilan2");
    switch (etape) {
        case 0:
            ecrireLignes("mess_MD25", "mess_MD251", "mess_MD252", "mess_MD26");
            bilan2->gotoAndStop(1);
            bilan2->setVisible(false);
            break;
        case 1:
        case 2: {
            bilan2->gotoAndStop(etape);
            bilan2->setVisible(true);
            ecrireLignes(etape == 1 ? "mess_MD271" : "mess_MD272", "", "", "");
            // The order counts: each list has its own body.
            int cle1 = etape == 1 ? 3 : 2, cle2 = etape == 1 ? 1 : 0;
            bool bon1 = child<rt::ComboBox>("aniBilan2.cb1")->selectedIndex() == cle1;
            bool bon2 = child<rt::ComboBox>("aniBilan2.cb2")->selectedIndex() == cle2;
            marquer("aniBilan2.smiley1", bon1);
            marquer("aniBilan2.smiley2", bon2);
            // Judged afresh on each run, so the message goes away again if a right choice is
            // changed.
            ligne3 = bon1 && bon2 ? message("mess_MD291") : "";
            break;
        }
        default:
            ecrireLignes("mess_MD273", "mess_MD274", "", "mess_MD01");
            bilan2->gotoAndStop(3);
            bilan2->setVisible(true);
    }
}

}  // namespace tc406
