/*
 * Builds the two curve screens from one table, so that they differ only in their keys and texts.
 * definirCourbes registers a screen for each row; its initialiser resets the step, graph, sheet
 * and explanation, and its actualiser then rewrites the text on each pass. Until the step reaches
 * 10 only the instructions are shown; from there the sheet opens and the answers are marked.
 */
#include "kit/decimal.h"
#include "platform/core/text_field.h"
#include "questions.h"
#include "tc311.h"

namespace tc311 {

namespace {
// One curve screen's answer keys and texts.
struct Courbe {
    int tp;
    int phDebut, phFin;          // entries of cb11, cb12
    int solBecher, solBurette;  // entries of cb21, cb22
    const char* mL;
    const char* litres;
    const char* bulle[5];
};

// The entries are zero-based positions in the lists that initialiserQ3 fills: in the first row 1
// and 5 stand for pH=2 and pH=13, 0 and 2 for the acid and the basic solution.
const Courbe kCourbes[] = {
    {4, 1, 5, 0, 2, "22", "0.022", {"mess_R40", "mess_R41", "mess_R42", "mess_R43", "mess_R44"}},
    {5, 4, 2, 2, 0, "18", "0.018", {"mess_R40", "mess_R51", "mess_R52", "mess_R53", "mess_R54"}},
};
}  // namespace

void TC311::definirCourbes()
{
    for (const Courbe& c : kCourbes) {
        kit::Ecran e;
        e.boutons = {"btQuestions", "btFin"};
        e.mise = kit::MiseEnLignes::Aucune;
        e.initialiser = [this, tp = c.tp] {
            child("barreMenu")->setMouseEnabled(false);
            initialiserCourbe(tp);
        };
        e.actualiser = [this] { actualiserCourbe(); };
        e.champs = {{.chemin = "questionTP.reponse3.valeur", .numero = 4}};
        e.notation.tp = c.tp;
        e.notation.invite = "mess_TP03";
        e.notation.ligneInvite = 2;
        // The lambdas keep a reference to c. It stays valid after the loop because kCourbes has
        // static storage; a local copy of the row would dangle.
        e.notation.items = {
            {"questionTP.smiley1",
             [this, &c] { return choix("questionTP.cb11") == c.phDebut && choix("questionTP.cb12") == c.phFin; }, 2},
            {"questionTP.smiley2",
             [this, &c] {
                 return choix("questionTP.cb21") == c.solBecher && choix("questionTP.cb22") == c.solBurette;
             },
             2},
            {"questionTP.smiley3",
             [this, &c] {
                 // The chosen unit decides which number is expected: 22 with mL, 0.022 with L.
                 return kit::egalAvecUnite(texte("questionTP.reponse3.valeur"), choix("questionTP.reponse3.cb"),
                                           {{0, kit::Decimal::of(c.mL)}, {1, kit::Decimal::of(c.litres)}});
             },
             2},
        };
        definirEcran(c.tp + 8, e);
    }
}

void TC311::initialiserCourbe(int tp)
{
    const Courbe& c = kCourbes[tp == 5 ? 1 : 0];
    etape = 0;
    numeroDuTP = tp;
    maxTP[std::size_t(tp)] = 6;
    ctrlValid = false;
    preparerTexte();
    champ("affichage")->setText("");
    ecrireNumeroTP(tp);
    masquerA("afficheNote_TP", 500, 65);
    bulle(message(c.bulle[0]) + "\n" + message(c.bulle[1]) + "\n" + message(c.bulle[2]) + "\n\n" +
          message(c.bulle[3]) + "\n" + message(c.bulle[4]));
    auto courbe = child<rt::Clip>("graphique");
    courbe->setVisible(true);
    courbe->gotoAndStop(1);
    auto feuille = child<QuestTP2>("questionTP");
    // The lists live on frame 3, so the sheet must be there before initialiserQ3 fills them.
    feuille->gotoAndStop(3);
    feuille->setVisible(false);
    feuille->setPosition(20, 110);
    feuille->initialiserQ3();
    auto explication = child<rt::Clip>("explication");
    explication->setPosition(160, 180);
    explication->setVisible(false);
    explication->gotoAndStop(1);
}

void TC311::actualiserCourbe()
{
    lectureEtape(ctrlValid);
    afficherLignes("affichage2");
    if (etape == 0) ecrireLignes("mess_TP40", "", "mess_TP41", "mess_TP42", "mess_TP04");
    if (etape != 10) return;
    ouvrirQuestions();
    if (ctrlValid) {
        bool ouverte = child("bulleExplic")->visible();
        // Closing the bubble hides the explanation again but leaves the graph on frame 2.
        if (ouverte) child<rt::Clip>("graphique")->gotoAndStop(2);
        child("explication")->setVisible(ouverte);
    }
    noterEnDirect();
}

}  // namespace tc311
