/*
 * Runs the screen on frame 2, where the pupil names the state of a body in the two or three parts
 * of a curve, over five examples. The step is read from the clip regle on every update: its frame
 * 1 is the introduction and frame k + 1 is example k. That number then picks the panel's frame,
 * the graph's frame and the entry of kExemples. Starting an example clears ctrlValid and refills
 * the lists; after that, ctrlValid decides whether the update shows the question or its result.
 */
#include "kit/bt_regle.h"
#include "panneaux.h"
#include "tc504.h"

namespace tc504 {

namespace {
struct Exemple {
    int cb1, cb2, cb3;  // expected state index; cb3 -1: the example has no third part
    const char* bulle;
};
// Indexed by step, so entry 0 is a filler whose null bulle is not read: actualiserImg2 returns
// before the lookup when etape is 0. The numbers are positions in the list filled by
// initialiserQuestMet1. Example 1 is {1, 3, 0}: liquid, then solid and liquid, then solid.
// GraphicMeth1 holds the same answers plus one, {2, 4, 1}, as label frames, so the two tables
// change together.
constexpr Exemple kExemples[] = {
    {}, {1, 3, 0, "mess_MDR11"}, {0, 3, 1, "mess_MDR12"}, {1, 4, -1, "mess_MDR13"},
    {1, 3, 0, "mess_MDR14"}, {1, 4, -1, "mess_MDR13"},
};
}

void TC504::definirMethode1()
{
    definirMethode(2, &TC504::initialiserImg2, &TC504::actualiserImg2, kit::MiseEnLignes::LigneVide);
}

void TC504::initialiserImg2()
{
    preparerMethode("");
    ctrlValid = false;
    etape = 0;
    child<rt::Clip>("regle")->gotoAndStop(1);
    child("animMet11")->setPosition(90, 170);
    auto graphe = child<rt::Clip>("graphMethod");
    graphe->setPosition(275, 170);
    graphe->gotoAndStop(1);
    auto panneau = child<rt::Clip>("questionTP");
    panneau->setPosition(70, 170);
    panneau->gotoAndStop(1);
    for (int k = 1; k <= 5; ++k) child("regle.btRegle" + std::to_string(k))->on(rt::Ev::Press, this, &TC504::commencerExemple);
}

// A quick click is over before the next tick: the press itself starts the example afresh.
void TC504::commencerExemple(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    // The expected name is "btRegle" and a digit. The word takes indexes 0 to 6, so the digit is
    // at 7, and the size test keeps that read inside the string.
    if (nom.size() < 8 || nom[7] < '1' || nom[7] > '5') return;
    // The frame must be set before choisirExemple, which counts the lists to refill from the
    // panel's current frame. btRegle3 gives '3' - '0' = 3, an example with two lists.
    child<rt::Clip>("questionTP")->gotoAndStop(nom[7] - '0');
    choisirExemple();
}

void TC504::choisirExemple()
{
    ctrlValid = false;
    if (auto p = child<QuestMethod>("questionTP")) p->initialiserQuestMet1();
}

void TC504::actualiserImg2()
{
    ecrireLectureEtape();
    // With regle on frame 4, the step is 3. The introduction, frame 1, gives 0.
    etape = child<rt::Clip>("regle")->currentFrame() - 1;
    auto panneau = child<rt::Clip>("questionTP");
    auto graphe = child<rt::Clip>("graphMethod");
    // Also keeps the index into kExemples within 1 to 5.
    if (etape <= 0 || etape > 5) {
        ligne1 = message("mess_MD10");
        ligne2 = message("mess_MD11");
        ligne3.clear();
        ligne4 = message("mess_MD12");
        child("animMet11")->setVisible(true);
        panneau->setVisible(false);
        graphe->setVisible(false);
        return;
    }
    const Exemple& ex = kExemples[etape];
    bool trois = ex.cb3 >= 0;
    ligne1 = message("mess_MD13");
    ligne4 = message("mess_MD01");
    child<rt::TextField>("bulleExplic.etiquette")->setText(message(ex.bulle));
    panneau->gotoAndStop(etape);
    child("animMet11")->setVisible(false);
    panneau->setVisible(true);
    graphe->setVisible(true);
    graphe->gotoAndStop(etape);
    child("graphMethod.etiq3")->setVisible(trois);
    // Placed before the test of ctrlValid below, so that a restarted example already shows its
    // question side in this update.
    if (!child<kit::BtRegleTC311>("regle.btRegle" + std::to_string(etape))->ctrlUP) choisirExemple();

    std::vector<std::string> marques = {"questionTP.smiley1", "questionTP.smiley2"};
    std::vector<std::string> etiquettes = {"graphMethod.etiq1", "graphMethod.etiq2"};
    // Examples 3 and 5 have two parts, so the third mark, label and list are left out of the loops
    // and of the final verdict.
    if (trois) {
        marques.push_back("questionTP.smiley3");
        etiquettes.push_back("graphMethod.etiq3");
    }
    if (!ctrlValid) {
        bouton("btVerif")->setVisible(true);
        bouton("btExplique")->setVisible(false);
        ligne2.clear();
        ligne3 = message("mess_MD14");
        for (const auto& m : marques) child(m)->setVisible(false);
        for (const auto& m : etiquettes) child(m)->setVisible(false);
    } else {
        bouton("btVerif")->setVisible(false);
        bouton("btExplique")->setVisible(true);
        // The verdict uses the marks as the previous update set them, since marquer runs further
        // down.
        bool tous = true;
        for (const auto& m : marques) {
            child(m)->setVisible(true);
            tous = tous && marqueJuste(m);
        }
        for (const auto& m : etiquettes) child(m)->setVisible(true);
        ligne3 = message(tous ? "mess_MD05" : "mess_MD06") + "\n" + message("message002");
    }
    // The marks are refreshed even while hidden, so they already match the lists when ctrlValid
    // becomes true.
    marquer("questionTP.smiley1", choix("questionTP.cb1") == ex.cb1);
    marquer("questionTP.smiley2", choix("questionTP.cb2") == ex.cb2);
    if (trois) marquer("questionTP.smiley3", choix("questionTP.cb3") == ex.cb3);
}

}  // namespace tc504
