/*
 * Holds the sonar screens: screen 13, which goes from watching the boat's arrows to a sheet of
 * four slots, and a family of sounding screens built from one Sondage description. For the latter,
 * definirSondage copies the description into its callbacks, so a single initialiser, actualiser
 * and marking scheme serve the different boats, questions and expected values. In both cases
 * noterEnDirect does the marking and ctrlValid decides what may be shown afterwards.
 */
#include "kit/chrono.h"
#include "platform/core/text_field.h"
#include "questions.h"
#include "sonar.h"
#include "tp410.h"

namespace tp410 {

// ---------------------------------------------------------------- TP 4

void TP410::definirImg13()
{
    auto e = ecranDe({"btFin"}, &TP410::initialiserImg13, &TP410::actualiserImg13);
    e.notation.tp = 4;
    e.notation.invite = "mess_Q41";
    e.notation.ligneRenseignement = 0;
    e.notation.montrerExplique = false;
    // All or nothing: four correct slots give 1, three give 0.
    e.notation.regle = [](unsigned points) { return points == 4 ? 1u : 0u; };
    // k is captured by value because the check runs long after this loop has ended.
    for (int k = 1; k <= 4; ++k)
        e.notation.items.push_back({"aniQuest4.smiley" + std::to_string(k),
                                    [this, k] { return child<QuestTP4>("aniQuest4")->slotJuste(k); }});
    definirEcran(13, e);
}

void TP410::initialiserImg13()
{
    preparerTP();
    // Both arrows must start hidden: actualiserImg13 takes a visible flechE as the sign that the
    // sonar has been used and leaves step 0.
    child("aniSonar.aniBateau.flechE")->setVisible(false);
    child("aniSonar.aniBateau.flechR")->setVisible(false);
    child("aniQuest4")->setVisible(false);
    child("bulleExplic")->setVisible(false);
}

void TP410::actualiserImg13()
{
    if (etape == 0) {
        ecrireLignes("mess_TP40", "", "mess_TP41", "");
        if (child("aniSonar.aniBateau.flechE")->visible()) etape = 1;
        return;
    }
    if (etape == 1) {
        // Three messages are joined in the first line, so the second and third are emptied to
        // leave no text from step 0 beside them.
        ligne1 = message("mess_TP42") + "\n" + message("mess_TP43") + "\n" + message("mess_TP44");
        ligne2.clear();
        ligne3.clear();
        ligne4 = message("mess_TP45");
        bouton("btQuestions")->setVisible(true);
        if (bouton("btVerif")->visible()) etape = 2;
        return;
    }
    child("aniQuest4")->setVisible(true);
    bouton("btQuestions")->setVisible(false);
    noterEnDirect();
    // This follows noterEnDirect so that the lines end up as set here: cleared after validation,
    // or with mess_TP01 in the third one before it.
    if (ctrlValid) {
        ligne2.clear();
        ligne3.clear();
    } else {
        ligne3 = message("mess_TP01");
    }
}

// ---------------------------------------------------------------- TP 5 to TP 8

void TP410::definirSondage(const Sondage& s)
{
    kit::Ecran e;
    e.boutons = {"btFin"};
    // The callbacks keep their own copy of s; a captured reference could outlive the caller's
    // object.
    e.initialiser = [this, s] { initialiserSondage(s); };
    e.actualiser = [this, s] { actualiserSondage(s); };
    // Sheet 2 has three value-and-unit answers. The others have two, and their third question is
    // the list cb3 added below.
    int champs = s.feuille == 2 ? 3 : 2;
    for (int k = 1; k <= champs; ++k) {
        std::string bloc = "aniQuest5.reponse" + std::to_string(k);
        e.champs.push_back({bloc + ".valeur"});
        e.listes.push_back(bloc + ".cb");
    }
    e.notation.tp = s.tp;
    e.notation.ligneInvite = 3;
    e.notation.ligneRenseignement = 3;
    // Three items of 2 points on either kind of sheet: 6 gives 3, and an odd total such as 5 is
    // rounded up to 3.
    e.notation.regle = [](unsigned points) { return (points + 1) / 2; };
    e.notation.items.push_back({"aniQuest5.smiley1", [this, s] { return valeurEgale("aniQuest5.reponse1", s.t); }, 2});
    if (s.feuille == 2) {
        e.notation.items.push_back(
            {"aniQuest5.smiley2", [this, s] { return distanceDans("aniQuest5.reponse2", s.d); }, 2});
        e.notation.items.push_back({"aniQuest5.smiley3", [this, s] { return metresDans("aniQuest5.reponse3", s.p); }, 2});
    } else {
        e.listes.push_back("aniQuest5.cb3");
        // Without the distance question the check against s.p moves from reponse3 to reponse2, and
        // s.d is not used.
        e.notation.items.push_back({"aniQuest5.smiley2", [this, s] { return metresDans("aniQuest5.reponse2", s.p); }, 2});
        e.notation.items.push_back({"aniQuest5.smiley3", [this] { return choix("aniQuest5.cb3") == 2; }, 2});
    }
    definirEcran(s.frame, e);
}

void TP410::initialiserSondage(const Sondage& s)
{
    preparerTP();
    // the first sounding step opens the 1 s wait; the next ones keep its target
    attendre(s.tp == 5 ? 1 : 0);
    auto sonar = child<AnimSonar>("aniSonar");
    sonar->child("aniBateau")->setMouseChildren(false);
    sonar->child("aniBateau.bateau")->setX(s.xBateau);
    // Held false until the chrono ends; actualiserSondage then sets it.
    sonar->ctrlBatClicUp = false;
    auto feuille = child<rt::Clip>("aniQuest5");
    // Passing through frame 1 makes the next jump a real change of frame for sheets other than 1,
    // even if the clip already stood there.
    feuille->gotoAndStop(1);
    feuille->gotoAndStop(s.feuille);
    feuille->setVisible(true);
    // Questions count from 0 and labels from 1, so questions[0] goes to etiquette1. The chosen
    // sheet needs a label for each question.
    for (std::size_t k = 0; k < s.questions.size(); ++k)
        feuille->child<rt::TextField>("etiquette" + std::to_string(k + 1))->setText(message(s.questions[k]));
    child("bulleExplic")->setVisible(false);
}

// Polls the wait and the marking. The boat's abscissa is set again on each pass, so it stays at
// s.xBateau. Until ctrlValid is set, valeurP is hidden and the method returns early; the fish
// reticle of TP 8 thus appears only after validation.
void TP410::actualiserSondage(const Sondage& s)
{
    auto chrono = child<kit::Chrono>("chrono");
    auto sonar = child<AnimSonar>("aniSonar");
    chrono->lancerUneFois();
    if (chrono->actionFin) {
        sonar->ctrlBatClicUp = true;
        if (chrono->moteur) chrono->moteur->stop();
    }
    sonar->maxLongFlecheP();
    sonar->child("aniBateau.bateau")->setX(s.xBateau);
    noterEnDirect();
    auto profondeur = sonar->child("valeurP");
    if (!ctrlValid) {
        bouton("btVerif")->setVisible(true);
        profondeur->setVisible(false);
        ligne1 = message("mess_TP50");
        ligne2 = message("mess_TP51");
        return;
    }
    ligne2.clear();
    profondeur->setVisible(true);
    if (s.tp == 8) sonar->child("graphe.courbeB.reticPoiss")->setVisible(true);
}

}  // namespace tp410
