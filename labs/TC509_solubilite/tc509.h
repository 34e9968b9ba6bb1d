#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/activite_tp.h"
#include "kit/notes_parties.h"
#include "kit/decimal.h"
#include "platform/core/clip.h"

namespace tc509 {

// Where each screen first shows its keypad (places_clavier.cpp).
std::vector<kit::PlaceClavier> placesClavier();

// One screen of the weighing bench: the solute, its portions and the answer key.
struct DonneesBanc {
    int frame = 0;
    int tp = 0;  // 0: Méthode 3, marks without a note
    std::string titre;
    std::string ouverture;  // the opening line of a TP screen
    std::string lectureTare;
    std::vector<std::string> masses;   // after portions 1 to N
    std::vector<double> opacites;      // colour layer after portions 1 to N; empty: none
    kit::Decimal volume, masse, solubilite;  // mL, g, g/L
    std::vector<std::string> explications;
};

// The solubility lab's main clip: sugar dissolved to saturation, labels on the mixtures, the
// definition of solubility, the weighing bench, the choice of material, the order of the
// steps and the ranking of four solids.
class TC509 : public kit::ActiviteTP, public kit::NotesParties {
public:
    TC509();

    int item = 0, itemMax = 0;
    bool ctrlLoupe = false, ctrlTare = false, ctrlItem = true;
    std::vector<std::string> masseSolut;

    void montrerQuestions() override;

private:
    void preparerTexte();
    void ecrireBulle(const std::vector<std::string>& cles, const std::vector<int>& videsApres = {});

    // Méthode 1.
    void definirMethode1();
    // Méthode 1 (frame 2): dissolving sugar in water, stirred
    void initialiserImg2();
    void actualiserImg2();
    void appelerMainSucre();
    void deplacerMainSucre();
    void arreterMainSucre();
    void montrerMainAgit3();
    void agiter3();
    void eloignerMain();
    void arreterAgitateur();
    // Méthode 1, part 2 (frame 3): the signs sorted into their containers
    void initialiserImg3();
    void actualiserImg3();
    void deplacerPancarte(rt::Event& e);
    void lacherPancarte(rt::Event& e);
    void marquerCible(int k);

    // Méthode 2.
    void definirMethode2();
    // Méthode 2 (frame 4): what solubility is
    void initialiserImg4();
    void actualiserImg4();

    // The weighing bench (Méthode 3, TP 3 to TP 6).
    void definirBancs();
    bool reponseJuste(const DonneesBanc& b, int k) const;
    // Méthode 3 (frame 5), TP 3 to TP 6 (frames 12 to 15): a solid dissolved until saturation
    void initialiserBanc(const DonneesBanc& d);
    void actualiserBanc(const DonneesBanc& d);
    void brancherBanc();
    void etapesBanc(const DonneesBanc& d);
    void questionsBanc(const DonneesBanc& d);
    void zoomer();
    void dezoomer();
    void mainBecherOn();
    void deplacerBecher();
    void poserBecher();
    void mettreAZero();
    void appelerMain();
    void solvantOn();
    void solvantOff();
    void afficherAvis();
    bool saturante() const { return item == itemMax - 1; }

    // TP 1, TP 2, TP 7.
    void definirTP1();
    // TP 1 (frame 10): the equipment to measure a solubility, placed on the bench
    void initialiserImg10();
    void actualiserImg10();
    void nomMatosOn(rt::Event& e);
    void nomMatosOff();
    void dragMatos(rt::Event& e);
    void dropMatos(rt::Event& e);
    bool surBanc(int index) const;
    bool aLaMaison(int index) const;
    bool materielJuste() const;
    void definirTP2();
    // TP 2 (frame 11): the signs of the measurement's steps, in order
    void initialiserImg11();
    void actualiserImg11();
    void glisserPancarte(rt::Event& e);
    void placerPancarte(rt::Event& e);
    bool signeJuste(int k) const;
    void definirTP7();
    // TP 7 (frame 16): the four solids ranked by solubility
    void initialiserImg16();
    void actualiserImg16();

    const DonneesBanc* banc_ = nullptr;
    std::vector<DonneesBanc> bancs_;
};

}  // namespace tc509
