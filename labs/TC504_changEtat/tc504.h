#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/activite_tp.h"
#include "kit/notes_parties.h"
#include "kit/decimal.h"

namespace tc504 {

// Where each screen first shows its keypad (places_clavier.cpp).
std::vector<kit::PlaceClavier> placesClavier();

// One question screen on a frozen liquid: its frame, its keys and its explanation lines.
struct Liquide {
    int tp = 0;
    int xRep1 = 0, xRep2 = 0;
    std::vector<kit::ValeurUnite> valeurs;
    int cb2 = 0, cb3 = 0, cb4 = 0;
    int rep1 = 0;
};

// The changes of state lab's main clip: three Méthode screens on heating and cooling curves,
// a cooling bench on which four liquids are frozen, and one question screen per liquid.
class TC504 : public kit::ActiviteTP, public kit::NotesParties {
public:
    TC504();

    bool ctrlQuestion = false;
    int rep1 = 0;
    std::array<double, 5> X0{0, 110, 145, 180, 215};
    unsigned Y0 = 325;
    std::array<std::string, 5> produits{"", "Liquide toxique", "Liquide indispensable à la vie",
                                        "Liquide non-consommable", "Liquide constituant de l'huile d'olive"};

    void montrerQuestions() override;
    void reset() override;

private:
    // Shared set-ups.
    void preparerMethode(const std::string& bulle);
    void ecrireLectureEtape();
    int choix(const std::string& chemin) const;
    std::string texte(const std::string& chemin) const;
    void marquer(const std::string& marque, bool juste);
    bool marqueJuste(const std::string& marque) const;

    // Méthode 1.
    void definirMethode1();
    // Méthode 1 (frame 2): the changes of state recalled, a body's state
    void initialiserImg2();
    void actualiserImg2();
    void choisirExemple();
    void commencerExemple(rt::Event& e);

    // Méthodes 2 and 3.
    // Méthodes 2 and 3 (frames 3, 4): a pure body (tin heated), a mixture (lemonade cooled)
    void definirMethode23(int frame);
    void initialiserMethode23(int frame);
    void actualiserMethode23(int frame);

    // The cooling bench.
    void definirBanc();
    // The bench (frame 10): four liquids cooled, their temperatures recorded
    void initialiserImg10();
    void actualiserImg10();
    void nettoyerBanc();
    void appliquerPlans();
    void nommerProduit(rt::Event& e);
    void nommerRien();
    void deplacerTube(rt::Event& e);
    void placerTube(rt::Event& e);
    void allerEtape0(rt::Event& e);
    void deplacerCapteur();
    void lancerAcquisition();
    void brancherTubes();
    void sceneEtape();
    bool finDeClip(const std::string& chemin) const;

    // The question screens.
    // TP 1 to TP 4 (frames 11 to 14): one liquid's cooling curve read
    void definirQuestion(const Liquide& l);
    void initialiserQuestion(const Liquide& l);
    void actualiserQuestion();

    bool capteurLance_ = false;
    bool acquisitionLancee_ = false;
    bool resetMontre_ = false;
    int tubeEtudie_ = 0;
};

}  // namespace tc504
