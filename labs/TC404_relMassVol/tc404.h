#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/activite_tp.h"
#include "kit/notes_parties.h"
#include "kit/decimal.h"
#include "platform/core/geometry.h"

namespace tc404 {

// Where each screen first shows its keypad (places_clavier.cpp).
std::vector<kit::PlaceClavier> placesClavier();

// How a series measures its object: both ways, on the balance only, or in the cylinder only.
enum class Genre { PeseeEtImmersion, Pesee, Immersion };

// One TP series: its object's values, the cylinder's run of frames and the answer keys.
struct Serie {
    int numero = 0;
    Genre genre = Genre::PeseeEtImmersion;
    const char* masse = "";   // g
    const char* volume = "";  // cm3
    const char* masseVolumique = "";  // g/dm3
    int noImg0 = 1, noImg1 = 1;
    int feuille = 1;  // the question sheet's frame
    int matiere = 0;  // index of the right entry of the material list
};

// The mass and volume lab's main clip: four Méthode screens (density, the formula triangle,
// proportionality, volume by immersion) and seven series on a weighing and immersion bench.
class TC404 : public kit::ActiviteTP, public kit::NotesParties {
public:
    TC404();

    double valeurM = 0, valeurV = 0, valeurRo = 0;
    int noImg0 = 1, noImg1 = 1;
    rt::Rect glissement1, glissement2, glissement3;
    unsigned X0 = 0, Y0 = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int indEprouv = 0, indQuest = 0, indLoupe = 0;

    void montrerQuestions() override;

protected:
    void initialiserConstantes() override;

private:
    // Méthode screens.
    void preparerMethode();
    // Méthode 1 (frame 2): how to compute a density
    void initialiserImg2();
    void actualiserImg2();
    // Méthode 2: applying the relation between mass and volume
    void initialiserImg3();
    void actualiserImg3();
    // Méthode 3: the proportionality table, its examples
    void initialiserImg4();
    void actualiserImg4();
    void allerExemple(rt::Event& e);
    // Méthode 4: how to measure a solid's volume
    void initialiserImg5();
    void actualiserImg5();
    void zoomer();
    void dezoomer();
    void montrerMainCube();
    void masquerMainCube();
    void deplacerMainCube();
    void lacherMainCube();
    void afficherCalcul();
    void retirerMainCube();

    // TP introduction and series.
    kit::Ecran ecranTP(std::vector<std::string> boutons);
    void nettoyerBanc(kit::Route r);
    // TP introduction (frame 10): the balance and the graduated cylinder
    void initialiserImg10();
    void actualiserImg10();
    // TP 1 to TP 7 (frames 11 to 17): one object weighed, immersed, its density
    void definirSerie(int frame, Serie s);
    void initialiserSerie(const Serie& s);
    void actualiserSerie(const Serie& s);
    void etapesMesure(const Serie& s);
    void etapeVerifiee(const Serie& s);
    std::array<bool, 4> justes(const Serie& s) const;
    void suivreReponses(const Serie& s);
    bool justeValeur(int reponse, const kit::Decimal& cle, int uniteBase, std::vector<int> unitesMille) const;

    // The bench.
    void lireBalance();
    bool balanceAllumee() const;
    bool surLeSpot(unsigned x, unsigned y) const;
    void cablerObjet(const Serie& s);
    void montrerMain();
    void deplacer1();
    void deplacer2();
    void deplacer3();
    void poser1();
    void poser2();
    void poser3();
    void deplacer(const rt::Rect& bornes);
    void poser(const std::string& cible, int frameSiTouche, unsigned xSinon, unsigned ySinon);
    void monter();
    void zoomerPlus();
    void zoomerMoins();
    void gererPlans();
    void placerObjet(unsigned x, unsigned y, int frame);


    bool montee_ = false;  // the level rises towards noImg1
};

}  // namespace tc404
