/*
 * Defines the four question screens, frames 11 to 14, from one Liquide record each.
 * definirQuestion lists the fields, the lists and the tests that mark the answers;
 * initialiserQuestion sets the sheet to the liquid's frame and puts the markers back. On each
 * update the text is written, the partial marks are read from the mark clips, and noterEnDirect
 * then runs the live marking. The plateau on the curve stays hidden until ctrlValid is true, since
 * it gives the answer away.
 */
#include "panneaux.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"
#include "tc504.h"

namespace tc504 {

namespace {
// Indexed by the TP number, which starts at 1, hence the empty first title.
const char* const kTitres[] = {"", "TP 1 - Congélation du liquide A ", "TP 2 - Congélation du liquide B ",
                               "TP 3 - Congélation du liquide C ", "TP 4 - Congélation du liquide D "};
const char* const kPanneau = "questionTP";
constexpr int kDegres = 2;  // "°C" in the sheet's unit list: a temperature may be below zero
}

void TC504::definirQuestion(const Liquide& l)
{
    kit::Ecran e;
    e.boutons = {"btFin"};
    // The record is captured by value: the constructor passes a temporary that is gone when the
    // screen opens.
    e.initialiser = [this, l] { initialiserQuestion(l); };
    e.actualiser = [this] { actualiserQuestion(); };
    e.mise = kit::MiseEnLignes::Aucune;
    // The first accepted value decides for the field. Liquids A and B expect a temperature and get
    // the sign; C and D expect a time and do not.
    e.champs = {{.chemin = "questionTP.reponse1.valeur", .accepte = "0-9", .signe = l.valeurs.front().unite == kDegres}};
    e.listes = {"questionTP.reponse1.cb", "questionTP.cb2", "questionTP.cb3", "questionTP.cb4"};
    e.notation.tp = l.tp;
    e.notation.ligneInvite = 2;
    e.notation.invite = "mess_TP01";
    auto reperes = [this, l] {
        // Exact comparison works because poserEtiq12 leaves the markers on whole multiples of 20.
        // Both must be right to earn the mark.
        return child("questionTP.drag1")->x() == l.xRep1 && child("questionTP.drag2")->x() == l.xRep2;
    };
    e.notation.items = {
        {"questionTP.smiley1", reperes, 2},
        {"questionTP.smiley2",
         [this, l] { return kit::egalAvecUnite(texte("questionTP.reponse1.valeur"), choix("questionTP.reponse1.cb"), l.valeurs); }},
        {"questionTP.smiley3", [this, l] { return choix("questionTP.cb2") == l.cb2 && choix("questionTP.cb3") == l.cb3; }},
        {"questionTP.smiley4", [this, l] { return choix("questionTP.cb4") == l.cb4; }},
    };
    // TP 1 is on frame 11, the frame that montrerQuestions opens.
    definirEcran(10 + l.tp, e);
}

void TC504::initialiserQuestion(const Liquide& l)
{
    child("no_TP")->setVisible(true);
    child("afficheNote_TP")->setPosition(475, 115);
    auto panneau = child<QuestTP>(kPanneau);
    panneau->gotoAndStop(l.tp);
    child<rt::Clip>("questionTP.ordi")->gotoAndStop(l.tp);
    child("questionTP.ordi.palier")->setVisible(false);
    child<rt::TextField>("questionTP.titre")->setText(kTitres[l.tp]);
    rep1 = l.rep1;
    panneau->initialiserClip();
}

void TC504::actualiserQuestion()
{
    ecrireLectureEtape();
    // The screen is declared with MiseEnLignes::Aucune, so it lays out its four lines itself.
    champ("affichage")->setText(ligne1 + "\n" + ligne2 + "\n\n" + ligne3 + "\n\n" + ligne4);
    // The partial marks, from the marks as the previous tick left them.
    notTPA = marqueJuste("questionTP.smiley1") ? 2 : 0;
    // With the 2 points for the markers, the partial marks add up to 2 + 1 + 1 + 1 = 5.
    notTPC = marqueJuste("questionTP.smiley2") ? 1 : 0;
    notTPD = marqueJuste("questionTP.smiley3") ? 1 : 0;
    notTPE = marqueJuste("questionTP.smiley4") ? 1 : 0;
    if (!ctrlValid) bouton("btVerif")->setVisible(true);
    noterEnDirect();
    child("questionTP.ordi.palier")->setVisible(ctrlValid);
}

}  // namespace tc504
