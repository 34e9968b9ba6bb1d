#pragma once

#include <string>
#include <vector>

#include "kit/activite_tp.h"
#include "platform/core/geometry.h"

namespace tc311 {

// Where each screen first shows its keypad (places_clavier.cpp).
std::vector<kit::PlaceClavier> placesClavier();

// The acid and base lab's main clip: a pH scale, the mixing of an acid and a soda, then five
// TPs: a neutralisation bench, a burette titration with its graph and its questions, and the
// reading of two neutralisation curves.
class TC311 : public kit::ActiviteTP {
public:
    TC311();

    double temperature = 2120;  // hundredths of a degree
    rt::Rect gliss10{130, 200, 120, 110};

    void poursuivre() override;
    void montrerQuestions() override;

    // Magnifier of Méthode 2 and of the burette.
    void zoomerPlus();
    void zoomerMoins();

    // TP 1's bench.
    void mainSondeOn();
    void SondeGo();
    void deplacerMain();
    void relacherMain();
    void mainVerre();
    void dragVerre();
    void dropVerre();
    void gererPlans();
    void viderPlans();

private:
    // Writes the five lines into `champ`: 1, 2, 3, blank, 4, blank, 5.
    void afficherLignes(const std::string& champ);
    void lectureEtape(bool drapeau);
    void preparerTexte();
    // The question sheet open: "Vérifier" offered until checked; once checked, lines 3 and 4 emptied.
    void ouvrirQuestions();
    void bulle(const std::string& texte);
    void retourVerifie(int ligneFeedback);
    int choix(const std::string& chemin) const;
    std::string texte(const std::string& chemin) const;

    void definirMethodes();
    // Méthode 1 (frame 2): the pH scale
    void initialiserImg2();
    void actualiserImg2();
    // Méthode 2: can an acid and a base be mixed?
    void initialiserImg3();
    void actualiserImg3();

    void definirTP1();
    // TP 1 (frame 10): the pH of hydrochloric acid and of soda
    void initialiserImg10();
    void actualiserImg10();
    void brancherBanc();
    void etapesTP1();
    void questionsTP1();

    void definirTP2();
    kit::Notation notationTP2();
    kit::Notation notationTP3();
    // TP 2 and 3 (frame 11): acid poured from the burette into the soda, the pH curve
    void initialiserImg11();
    void actualiserImg11();
    void etapeBurette();
    void etapeGraphique();
    void questionsTP3();
    void graphikOn();
    void corriger();

    void definirCourbes();
    // TP 4 and 5 (frames 12, 13): reading a neutralisation's pH curve
    void initialiserCourbe(int tp);
    void actualiserCourbe();

    bool loupeTP2_ = false;
};

}  // namespace tc311
