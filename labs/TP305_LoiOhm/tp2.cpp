/*
 * Runs the tick-box step, worth 3 points, on a locked circuit whose readings agree with Ohm's law:
 * 0.330 × 51 = 16.83. The selectors stand where the second Méthode screen asks for them.
 */
#include "questions.h"
#include "tp305.h"

namespace tp305 {

void TP305::definirTP2()
{
    auto e = ecranDe({"btIndex", "btFin", "btVerif"}, &TP305::initialiserImg11, &TP305::actualiserImg11);
    e.notation.tp = 2;
    e.notation.items = {{"question.smiley", [this] { return child<QuestImg11>("question")->reponseJuste(); }, 3}};
    definirEcran(11, e);
}

void TP305::initialiserImg11()
{
    preparerTP(270, 327, 25, 50, 290, 65);
    montrerCircuit(9, {9, "16.83"}, {2, "51"}, {5, "0.330"});
    ecrireLignes("mess_TP20", "mess_TP21", "mess_TP22", "mess_TP01");
}

void TP305::actualiserImg11()
{
    noterEtape();
    ecrireLignesAvantVerification("mess_TP20", "mess_TP21", "mess_TP22", "mess_TP01");
}

}  // namespace tp305
