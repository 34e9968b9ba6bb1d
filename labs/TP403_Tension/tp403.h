#pragma once

#include <array>
#include <string>
#include <vector>

#include "conducteur.h"
#include "kit/activite_tp.h"
#include "kit/notes_parties.h"
#include "kit/animation_symboles.h"
#include "kit/decimal.h"
#include "lecture.h"
#include "zone_tactile.h"

namespace tp403 {

// The answer keys of one bench screen with one lamp (TP 2 to TP 4).
struct DonneesUneLampe {
    int tp = 0;
    int generateur = 1;
    int calibreMontage = 6;           // the selector position the set-up mark needs
    kit::Decimal exacte;              // 2 points, in volts
    kit::Intervalle approchee;        // 1 point, in volts
    std::vector<std::string> explications;
};

// The answer keys of one bench screen with two lamps (TP 5 to TP 9).
struct DonneesDeuxLampes {
    int tp = 0;
    int generateur = 1;
    int lampe1 = 1, lampe2 = 1;      // the lamp holders' frames
    int ampoules = 2;                // the bulbs' look at set-up
    int feuille = 4;                 // the question sheet's frame
    const char* ligne2 = "";
    const char* question1 = "";
    const char* question2 = "";
    std::vector<std::string> explications;
    struct Reponse {
        kit::Decimal exacte;         // 2 points, in volts
        kit::Intervalle approchee;   // 1 point, in volts
    };
    std::array<Reponse, 3> reponses;
};

// How a screen sets the bench's instruments up.
struct Appareils {
    int generateur = 1;           // the generator's frame: its voltage
    int boitier = 2;              // the multimeter case's frame
    int calibre = 1;              // the selector's position
    bool selecteurLibre = false;  // the selector may be turned
};

// The voltage lab's main clip: a multimeter with two leads on lettered test points, benches
// with one or two lamps, a volt unit converter and ten TP screens.
class TP403 : public kit::ActiviteTP,
              public kit::NotesParties,
              public kit::MethodeSymboles<TP403>,
              public HoteConducteurs,
              public HoteCibles {
public:
    TP403();

    std::vector<std::string> cibles{"O", "A", "B", "C", "D", "E", "F"};
    std::string ctrlConduRouge = "Z", ctrlConduNoir = "Z";
    std::string signe, valTension, valeurMaxi = "1______";

    // The leads' placement operations.
    void positionnerFicheNoire();
    void positionnerFicheRouge();
    void fermerInterrupteur(rt::Event& e);
    void montrerQuestions() override;

    void executer(const std::string& operation) override;
    std::string lettreCible(unsigned k) const override;

protected:
    void initialiserIndex() override;

private:
    // Set-ups shared by the Méthode and TP screens: the text and the keypad; the bench's
    // generator and multimeter (Méthodes 2 and 3, TP 2 to TP 9).
    void preparerAppareils(const Appareils& a);

    // Méthode screens.
    void preparerMethode();
    // Méthode 1 (frame 2): how to measure a voltage, the three meters' symbols
    void initialiserMet1();
    void actualiserMet1();
    // Méthode 2: the voltmeter's hook-ups and ranges on the bench
    void initialiserMet2();
    void actualiserMet2();
    void expliBranch(rt::Event& e);
    void expliRien();
    void allerBranch();
    // Méthode 3: the units of voltage, the converter
    void initialiserMet3();
    void actualiserMet3();

    // TP screens.
    void preparerTP(int tp, unsigned maximum);
    bool ouvrirFeuille(int feuille);
    void noterQuestions();
    void afficherVerifie();
    void definirTP1();
    // TP 1 (frame 10): which meter measures a voltage, placed across a dipole
    void initialiserImg10();
    void actualiserImg10();
    // TP 2 to TP 4 (frames 11 to 13): the voltage across one lamp
    void definirUneLampe(int frame, DonneesUneLampe d);
    void initialiserUneLampe(const DonneesUneLampe& d);
    void actualiserUneLampe(const DonneesUneLampe& d);
    // TP 5 to TP 9 (frames 14 to 18): the voltages of a circuit with two lamps
    void definirDeuxLampes(int frame, DonneesDeuxLampes d);
    void initialiserDeuxLampes(const DonneesDeuxLampes& d);
    void actualiserDeuxLampes(const DonneesDeuxLampes& d);
    void definirTP10();
    // TP 10 (frame 19): the voltmeter placed in a schematic
    void initialiserImg19();
    void actualiserImg19();
    void consigneTP10();
    void corriger();

    // The bench shared by TP 2 to TP 9.
    void preparerBanc(int tp, int generateur, unsigned maximum);
    void mesurer(int tp);
    void positionnerFiche(const std::string& conducteur, std::string& lettre);
    void placerFiche(const std::string& conducteur, const std::string& cible, double decalage);
    void ramenerFiches();
    void preparerFeuille(int frame, int reponses);
    void ecrireBulle(const std::vector<std::string>& lignes);
    std::string texte(const std::string& chemin) const;
    int choix(const std::string& chemin) const;
    // Points of one typed value with its unit list: 2 exact, 1 approximate, 0 otherwise.
    int pointsValeur(int reponse, const kit::Decimal& exacte, const kit::Intervalle& approchee) const;
    // Points of the leads on a one-lamp bench: 2 across B and C, 1 the wrong way round, 0 otherwise.
    int pointsBranchement() const;
    bool montageJuste(const DonneesUneLampe& d) const;

    const TableLecture* tableCourante_ = nullptr;
    int noBranchement_ = 0;
};

}  // namespace tp403
