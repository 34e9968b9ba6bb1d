/*
 * Defines the screens of TP 5 to TP 9 from one set of data each: the circuit's look, the texts and
 * three voltage keys. The definition turns each key into marking items, the initialiser sets up
 * the bench and the sheet, and the update routine takes the current reading before it handles the
 * questions.
 */
#include "platform/core/text_field.h"
#include "tp403.h"

namespace tp403 {

void TP403::definirDeuxLampes(int frame, DonneesDeuxLampes d)
{
    kit::Ecran e;
    e.boutons = {"btQuestions", "btFin"};
    // The lambdas keep their own copy of `d`, since the parameter is gone by the time the screen
    // runs.
    e.initialiser = [this, d] { initialiserDeuxLampes(d); };
    e.actualiser = [this, d] { actualiserDeuxLampes(d); };
    e.notation.tp = d.tp;
    e.notation.ligneInvite = 2;
    // Three exact answers make 6 points, halved to the maximum of 3 passed to `preparerBanc`. Two
    // exact and one approximate make 5, which gives 2.
    e.notation.regle = [](unsigned points) { return points / 2; };
    for (int k = 1; k <= 3; ++k) {
        std::string bloc = "aniQuest1.reponse" + std::to_string(k);
        e.champs.push_back({bloc + ".valeur"});
        e.listes.push_back(bloc + ".cb");
        const auto r = d.reponses[std::size_t(k - 1)];
        auto points = [this, k, r] { return pointsValeur(k, r.exacte, r.approchee); };
        // Each answer has two items that cannot both hold, as `pointsValeur` returns a single
        // score: 2 points with a smiley for the exact value, or 1 point without one for the
        // approximate value.
        e.notation.items.push_back({"aniQuest1.smiley" + std::to_string(k), [points] { return points() == 2; }, 2});
        e.notation.items.push_back({"", [points] { return points() == 1; }, 1});
    }
    definirEcran(frame, e);
}

void TP403::initialiserDeuxLampes(const DonneesDeuxLampes& d)
{
    preparerBanc(d.tp, d.generateur, 3);
    child<rt::Clip>("lampe1")->gotoAndStop(d.lampe1);
    child<rt::Clip>("lampe2")->gotoAndStop(d.lampe2);
    child<rt::Clip>("lampe1.ampoule")->gotoAndStop(d.ampoules);
    child<rt::Clip>("lampe2.ampoule")->gotoAndStop(d.ampoules);
    ecrireBulle(d.explications);
    preparerFeuille(d.feuille, 3);
}

void TP403::actualiserDeuxLampes(const DonneesDeuxLampes& d)
{
    mesurer(d.tp);
    if (etape == 0) ecrireLignes("mess_TP50", d.ligne2, "mess_TP04", "");
    if (!ouvrirFeuille(d.feuille)) return;
    child<rt::TextField>("aniQuest1.etiquette1")->setText(message(d.question1));
    child<rt::TextField>("aniQuest1.etiquette2")->setText(message(d.question2));
    if (!ctrlValid) {
        for (int k = 1; k <= 3; ++k) {
            const auto& r = d.reponses[std::size_t(k - 1)];
            // Parts count from 0 while the sheet's blocks count from 1, so `reponse1` feeds part
            // 0.
            partie(std::size_t(k - 1)) = pointsValeur(k, r.exacte, r.approchee);
        }
    }
    noterQuestions();
}

}  // namespace tp403
