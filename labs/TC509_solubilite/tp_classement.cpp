/*
 * Marks the ranking of the four solids on screen 16. The panel `questionTP` does the dragging, and
 * this code only reads where each solid came to rest, one marking item per step.
 */
#include "platform/core/text_field.h"
#include "tc509.h"

namespace tc509 {

namespace {
// The solid each step expects, most soluble on the highest step, and that step's x.
struct Attendu {
    int solide;
    double x;
};
constexpr Attendu kAttendus[] = {{2, 70}, {4, 145}, {3, 220}, {1, 300}};
}

void TC509::definirTP7()
{
    auto e = ecranDe({"btFin", "btVerif"}, &TC509::initialiserImg16, &TC509::actualiserImg16,
                     kit::MiseEnLignes::Aucune);
    e.notation.tp = 7;
    e.notation.invite = "mess_TP70";
    // Integer division rounds down: four points give 3, three give 2, two give 1 and one gives 0.
    e.notation.regle = [](unsigned points) { return points * 3 / 4; };
    for (int k = 1; k <= 4; ++k) {
        Attendu a = kAttendus[k - 1];
        e.notation.items.push_back({"questionTP.smiley" + std::to_string(k), [this, a] {
            // Exact equality works because a drop copies the step's x from a constant of the same
            // value; the solids' home positions match none of them.
            return child("questionTP.drag" + std::to_string(a.solide))->x() == a.x;
        }});
    }
    definirEcran(16, e);
}

void TC509::initialiserImg16()
{
    preparerTexte();
    masquerA("afficheNote_TP", 490, 120);
    ecrireBulle({"mess_R71", "mess_R72", "mess_R73"}, {2});
    auto panel = child("questionTP");
    panel->setVisible(true);
    child<rt::TextField>("questionTP.titre")->setText("Classement par solubilité");
}

void TC509::actualiserImg16()
{
    champ("affichage")->setText(ligne1 + "\n" + ligne2 + "\n\n" + ligne3 + "\n\n" + ligne4);
    if (!ctrlValid) bouton("btVerif")->setVisible(true);
    noterEnDirect();
}

}  // namespace tc509
