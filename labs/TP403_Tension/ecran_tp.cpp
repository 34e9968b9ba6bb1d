/*
 * Holds the steps the TP screens share: resetting the score and step, opening the question sheet,
 * and showing the outcome. `etape` controls the sheet and `ctrlValid` decides whether the outcome
 * or the waiting message is written.
 */
#include "kit/arreter_sur_image.h"
#include "tp403.h"

namespace tp403 {

void TP403::preparerTP(int tp, unsigned maximum)
{
    numeroDuTP = tp;
    maxTP[std::size_t(tp)] = maximum;
    etape = 0;
    ctrlValid = false;
    preparerTexteEtClavier();
    ecrireNumeroTP(tp);
    child("afficheNote_TP")->setVisible(false);
}

// Step 0 keeps the instructions until "Questions" shows "Vérifier"; step 1 shows the sheet.
bool TP403::ouvrirFeuille(int feuille)
{
    // The visible "Vérifier" button is the signal to move from step 0 to 1; a false return tells
    // the caller the sheet isn't open.
    if (etape == 0 && bouton("btVerif")->visible()) etape = 1;
    if (etape != 1) return false;
    kit::arreterSurImage(*this, "aniQuest1", feuille, true);
    return true;
}

void TP403::noterQuestions()
{
    noterEnDirect();
    if (ctrlValid)
        afficherVerifie();
    else
        ecrireLignes("", "mess_TP02", "", "");
}

void TP403::afficherVerifie()
{
    // The first message depends on whether the displayed score equals the displayed maximum.
    ligne1 = message(notAffiche == maxAffiche ? "message001" : "message003");
    ligne2 = message("message002");
    ligne3.clear();
    ligne4.clear();
    bouton("btVerif")->setVisible(false);
    bouton("btSuite")->setVisible(true);
    bouton("btExplique")->setVisible(true);
    child("afficheNote_TP")->setVisible(true);
}

}  // namespace tp403
