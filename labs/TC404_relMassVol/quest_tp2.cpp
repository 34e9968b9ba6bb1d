/*
 * Gives an empty answer sheet whenever one of its three frames is entered: viderFeuille stops the
 * clip, rebuilds the value and unit blocks, refills the material list and puts the marks on frame
 * 2.
 */
#include "quest_tp2.h"

#include "kit/bloc_reponse.h"

namespace tc404 {

namespace {
const char* const kTitres[] = {"M = ", "V = ", "ρ = "};
}  // namespace

QuestTP2::QuestTP2()
{
    for (int f = 1; f <= 3; ++f) frameScript(f, [this, f] { viderFeuille(f); });
}

void QuestTP2::viderFeuille(int frame)
{
    stop();
    for (int k = 1; k <= 3; ++k) {
        child<rt::Clip>("smiley" + std::to_string(k))->gotoAndStop(2);
        kit::preparerBloc(*this, "reponse" + std::to_string(k), kTitres[k - 1], "0-9.",
                          {"kg", "g", "dm3", "cm3", "kg/dm3", "g/cm3", "g/dm3"});
    }
    child<rt::Clip>("smiley4")->gotoAndStop(2);
    // Serie::matiere is a position in this list, 2 being Bronze, so an inserted entry shifts the
    // keys.
    kit::remplirListe(*this, "reponse4", {"Aluminium", "Acier", "Bronze", "Chêne", "Craie", "Cuivre", "Ivoire", "Fer",
                                          "Laiton", "Plomb", "Polystyrène"});
    if (frame != 1) child("reponse4")->setPosition(41, 45);
}

}  // namespace tc404
