/*
 * Runs the two screens that share one question sheet: the heating of tin on frame 3 and the
 * cooling of lemonade on frame 4. What differs between them sits in a Methode record, and the
 * closures given to definirEcran keep just the frame number and look the record up again. While
 * ctrlValid is false the screen shows the question and the plain curve. Once it is true, the
 * second curve, the marks and the verdict appear. The five marks are recomputed at the end of each
 * update, whichever side is shown.
 */
#include "tc504.h"

namespace tc504 {

namespace {
// Tin (frame 3: the plateau's times) and lemonade (frame 4: its temperatures, signed):
// values typed without conversion, in one unit only.
struct Methode {
    // panneau is the frame of the question sheet. The two curve numbers are frames of graphMethod,
    // before and after the answers are checked.
    int panneau, courbeAvant, courbeApres;
    const char* valeur1;
    int unite1;
    const char* valeur2;
    int unite2;
    int cb3, cb4, cb5;
    bool signe;
    std::vector<std::string> ligne1, bulle;
    const char* ligne2;
};

const Methode& methode(int frame)
{
    // Unit 0 is "mn" in the list filled by QuestMeth, so the answers are 10 and 16 min. The list
    // answers 0, 0 and 2 read "un corps pur", "ne varie pas" and "Fusion de l'étain".
    static const Methode etain{1, 1, 2, "10", 0, "16", 0, 0, 0, 2, false,
                               {"mess_MD20"}, {"mess_MDR20", "mess_MDR21", "mess_MDR22"}, "mess_MD21"};
    // Unit 2 is "°C". The list answers 1, 1 and 1 read "un mélange", "varie" and "Congélation de
    // la citronade". Reordering a list in QuestMeth::remplir changes what these indexes mean.
    static const Methode citron{2, 3, 4, "0", 2, "-5", 2, 1, 1, 1, true,
                                {"mess_MD30", "mess_MD31"}, {"mess_MDR30", "mess_MDR31", "mess_MDR32", "mess_MDR33"},
                                "mess_MD32"};
    // A frame other than 3 gets the lemonade. Both records are static, so the returned reference
    // stays valid.
    return frame == 3 ? etain : citron;
}
}

void TC504::definirMethode23(int frame)
{
    kit::Ecran e;
    e.boutons = {"btIndex"};
    e.initialiser = [this, frame] { initialiserMethode23(frame); };
    e.actualiser = [this, frame] { actualiserMethode23(frame); };
    e.mise = kit::MiseEnLignes::Suivies;
    e.champs = {{.chemin = "questionTP.reponse1.valeur", .accepte = "0-9", .signe = methode(frame).signe},
                {.chemin = "questionTP.reponse2.valeur", .accepte = "0-9", .signe = methode(frame).signe}};
    e.listes = {"questionTP.reponse1.cb", "questionTP.reponse2.cb", "questionTP.cb3", "questionTP.cb4",
                "questionTP.cb5"};
    definirEcran(frame, e);
}

void TC504::initialiserMethode23(int frame)
{
    const Methode& m = methode(frame);
    std::string bulle;
    // The line break goes in front of each sentence but the first, so the bubble neither starts
    // nor ends with an empty line.
    for (const auto& nom : m.bulle) bulle += (bulle.empty() ? "" : "\n") + message(nom);
    preparerMethode(bulle);
    ctrlValid = false;
    etape = 0;
    child<rt::Clip>("graphMethod")->gotoAndStop(m.courbeAvant);
    child<rt::Clip>("questionTP")->gotoAndStop(m.panneau);
}

void TC504::actualiserMethode23(int frame)
{
    const Methode& m = methode(frame);
    ecrireLectureEtape();
    const char* marques[] = {"questionTP.smiley1", "questionTP.smiley2", "questionTP.smiley3", "questionTP.smiley4",
                             "questionTP.smiley5"};
    if (!ctrlValid) {
        bouton("btVerif")->setVisible(true);
        bouton("btExplique")->setVisible(false);
        ligne1.clear();
        // The parts are joined with nothing between them; the space that separates the lemonade's
        // two parts is at the end of the first text.
        for (const auto& nom : m.ligne1) ligne1 += message(nom);
        ligne2 = message(m.ligne2);
        ligne3.clear();
        ligne4 = message("mess_MD14");
        for (const char* nom : marques) child(nom)->setVisible(false);
        child<rt::Clip>("graphMethod")->gotoAndStop(m.courbeAvant);
    } else {
        bouton("btVerif")->setVisible(false);
        bouton("btExplique")->setVisible(true);
        bool tous = true;
        // These marks date from the previous update, because the calls to marquer come last.
        for (const char* nom : marques) {
            child(nom)->setVisible(true);
            tous = tous && marqueJuste(nom);
        }
        child<rt::Clip>("graphMethod")->gotoAndStop(m.courbeApres);
        ligne1 = message(tous ? "mess_MD05" : "mess_MD06");
        ligne2 = message("message002");
        ligne3.clear();
        ligne4 = message("mess_MD02");
    }
    // Compares the typed text and the chosen unit with one accepted pair. For the tin, "10" with
    // "mn" is right, while "600" with "s" is wrong although it is the same time.
    auto valeur = [this](int n, const char* cle, int unite) {
        std::string bloc = "questionTP.reponse" + std::to_string(n);
        return kit::egalAvecUnite(texte(bloc + ".valeur"), choix(bloc + ".cb"), {{unite, kit::Decimal::of(cle)}});
    };
    marquer(marques[0], valeur(1, m.valeur1, m.unite1));
    marquer(marques[1], valeur(2, m.valeur2, m.unite2));
    marquer(marques[2], choix("questionTP.cb3") == m.cb3);
    marquer(marques[3], choix("questionTP.cb4") == m.cb4);
    marquer(marques[4], choix("questionTP.cb5") == m.cb5);
}

}  // namespace tc504
