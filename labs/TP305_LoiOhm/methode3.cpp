/*
 * Shows the formula triangle's choice as a circuit and an explanation. An update reads `grandeur`
 * from the triangle, takes the matching row of the table and sets the lines and the circuit's
 * frame from it; the explanation panel's current frame decides whether the circuit is masked.
 */
#include <tuple>

#include "kit/equa_triangle.h"
#include "tp305.h"

namespace tp305 {

namespace {
// By `grandeur`: the line, and the circuit's frame (1 drawn for U, 2 for I, 3 for R).
struct Vue {
    const char* ligne1;
    const char* ligne4;
    int schema;
};
// Row 0 stands for no choice: it alone has a fourth line, and its circuit stays hidden.
constexpr Vue kVues[] = {{"mess_MD30", "mess_MD01", 1}, {"mess_MD31", "", 1}, {"mess_MD32", "", 3},
                         {"mess_MD33", "", 2}};
constexpr int kTaille = 4;  // sub-frames per group: the last of each uncovers the circuit
}

void TP305::initialiserImg4()
{
    preparerMethode();
    auto panneau = child<rt::Clip>("clipExplication");
    panneau->setVisible(false);
    panneau->gotoAndStop(1);
    int2 = "51";
    ten2 = "16.83";
    res2 = "0.330";
    child("schema")->setVisible(false);
    reglerGenerateur(child<rt::Clip>("schema.generateur"), 9);
    for (auto [nom, position, lecture] : {std::tuple{"schema.multimetreG", 9, &ten2},
                                          {"schema.multimetreM", 2, &int2}, {"schema.multimetreD", 5, &res2}}) {
        Multimetre m = meter(nom);
        m.verrouiller(true);
        m.regler(position, *lecture);
    }
}

void TP305::actualiserImg4()
{
    unsigned g = child<kit::EquaTriangle>("triangle")->grandeur;
    // Values above 3 fall back to row 0, which keeps the index inside the table.
    const Vue& v = kVues[g <= 3 ? g : 0];
    ecrireLignes(v.ligne1, "", "", v.ligne4);
    auto panneau = child<rt::Clip>("clipExplication");
    auto schema = child<rt::Clip>("schema");
    panneau->setVisible(g >= 1 && g <= 3);
    schema->setVisible(g >= 1 && g <= 3);
    schema->gotoAndStop(v.schema);
    int f = panneau->currentFrame();
    // Frames 5, 9 and 13 lift the mask. Frame 1 also gives remainder 0, hence the separate test
    // that keeps it masked.
    child("schema.masq")->setVisible(!(f > 1 && (f - 1) % kTaille == 0));
}

}  // namespace tp305
