// TP screens 4 to 6: reactants and products, models, spectator ions; marked live from entry.
#include "modeles.h"
#include "platform/core/text_field.h"
#include "tc310.h"

namespace tc310 {

namespace {

std::string suffixe(int metal)
{
    // The metal texts have endings 1 to 3, so another value falls back to those of metal 1 instead
    // of forming a key that is not in the table.
    return std::to_string(metal >= 1 && metal <= 3 ? metal : 1);
}

}  // namespace

void TC310::initialiserImg13()
{
    preparerPanneaux();
    // The digit completes the keys: metal 2 reads mess_R412 for the reactants and mess_R422 for
    // the products.
    std::string m = suffixe(noMetal);
    child<rt::TextField>("bulleExplic.etiquette")->setText(message("mess_R41" + m) + "\n" + message("mess_R42" + m));
    auto panneau = child("aniReaPro");
    panneau->setPosition(25, 180);
    for (const char* colonne : {"rea", "pro"})
        for (int box = 11; box <= 20; ++box)
            child<rt::Clip>(std::string("aniReaPro.") + colonne + ".rea" + std::to_string(box))->gotoAndStop(1);
}

void TC310::initialiserImg14()
{
    preparerPanneaux();
    std::string m = suffixe(noMetal);
    child<rt::TextField>("bulleExplic.etiquette")->setText(message("mess_R51" + m) + "\n" + message("mess_R52" + m));
    auto panneau = child<DragMoleculesTP>("dragMolec");
    panneau->setPosition(10, 155);
    // The reset is called outright because the script that also runs it sits on frame 1, while
    // metals 2 and 3 show another frame of the panel.
    panneau->demarrer();
    panneau->gotoAndStop(noMetal);
}

void TC310::initialiserImg15()
{
    preparerPanneaux();
    auto simplifiee = child<rt::Clip>("ionSpecRep");
    simplifiee->setPosition(155, 165);
    // Hidden on entry and revealed by noterExercice() once the explanation bubble is visible on
    // frame 15.
    simplifiee->setVisible(false);
    simplifiee->gotoAndStop(noMetal);
    auto equation = child<rt::Clip>("ionSpec");
    equation->setPosition(10, 230);
    equation->gotoAndStop(noMetal);
}

void TC310::actualiserImg13()
{
    noterExercice(2, {message("mess_TP40"), message("mess_TP41"), "", ""});
}

void TC310::actualiserImg14()
{
    noterExercice(6, {message("mess_TP50"), "", "", ""});
}

void TC310::actualiserImg15()
{
    // Written before noterExercice() runs, so the field shows the lines as they stood on entry.
    // Once ctrlValid holds, ligne3 and ligne4 are emptied at the end, which leaves them out of the
    // next text written unless something refills them.
    champ("affichage")->setText(ligne1 + "\n" + ligne2 + "\n\n" + ligne3 + "\n\n" + ligne4);
    noterExercice(2, {message("mess_TP60"), message("mess_TP61"), message("mess_TP62"), message("mess_TP63")});
    if (!ctrlValid) return;
    ligne3.clear();
    ligne4.clear();
}

void TC310::noterExercice(int marques, std::array<std::string, 4> consignes)
{
    // A frame other than 13 or 14 is taken as the ion equation, so a new exercise screen needs its
    // own case here.
    std::string feuille = currentFrame() == 13 ? "aniReaPro" : currentFrame() == 14 ? "dragMolec" : "ionSpec";
    // A mark on frame 1 means right and scores 1; another frame scores 0. marques must match the
    // smiley clips of the sheet, 6 for the models and 2 for the other two.
    for (int i = 0; i < marques; ++i)
        partie(std::size_t(i)) =
            child<rt::Clip>(feuille + ".smiley" + std::to_string(i + 1))->currentFrame() == 1 ? 1 : 0;
    bool verifie = ctrlValid;
    // Before validation the instructions are set last and so win over what noterEnDirect() may put
    // in the lines. After validation the order is reversed, and noterEnDirect() has the last word.
    if (!verifie) {
        bouton("btVerif")->setVisible(true);
        bouton("btExplique")->setVisible(false);
        bouton("btSuite")->setVisible(false);
        noterEnDirect();
        lignes(consignes[0], consignes[1], consignes[2], consignes[3]);
    } else {
        lignes(consignes[0], consignes[1], consignes[2], consignes[3]);
        noterEnDirect();
    }
    if (currentFrame() == 15 && child("bulleExplic")->visible()) child("ionSpecRep")->setVisible(true);
}

}  // namespace tc310
