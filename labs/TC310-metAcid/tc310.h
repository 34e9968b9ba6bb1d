#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kit/activite_tp.h"
#include "kit/ecoute_relachement.h"
#include "kit/notes_parties.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace tc310 {

// Where each screen first shows its keypad (places_clavier.cpp).
std::vector<kit::PlaceClavier> placesClavier();

// The pair of tubes a bench screen works on: TP 1 tubes 1 and 2, TP 3 tubes 3 and 4.
struct PaireBanc {
    int gauche = 1, droite = 2;
};

// Main clip of the metals and hydrochloric acid lab.
class TC310 : public kit::ActiviteTP, public kit::NotesParties {
public:
    TC310();

    // --- lab-wide values, set by the index
    std::array<double, 5> X0{0, 140, 172, 204, 236};
    unsigned Y0 = 160, X1 = 307, X2 = 373, Y1 = 320, Xacide = 128, Yacide = 315;
    rt::Rgb blanc = rt::Rgb::fromHex(0xFFFFFF), vert = rt::Rgb::fromHex(0x33642E),
            bleuFonc = rt::Rgb::fromHex(0x0000FF), rouille = rt::Rgb::fromHex(0xFF6633);
    int noMetal = 1;

    // --- bench state
    bool controlNitrate = false, controlSoude = false, controlPipRemplie = false;
    bool controlPrecip1 = false, controlPrecip2 = false;
    rt::Rect zoneDepAllum;

    // --- shell handlers this lab does its own way
    void montrerQuestions() override;
    void reset() override;

    // --- bench handlers
    void prendrePH();
    void deplacerPH();
    void relacherPH();
    void deplacerTubes(rt::Event& e);
    void relacherTube();
    void modifierTailleTubes(rt::Event& e);
    void deplacerVerre();
    void relacherVerre();
    void enleverBouchon1();
    void enleverBouchon2();
    void appelerPipette(rt::Event& e);
    void deplacerPipette();
    void relacherPipette();
    void montrerMainAllum();
    void prendreAllumette();
    void lacherAllumette();
    void demarrerChrono();
    void relacherAilleurs();

    // --- TP 2 handlers of the piece of metal
    void montrerMainFer();
    void prendreMetal();
    void lacherMetal();

    // --- stacking orders and clean-ups
    void plansBanc();    // gererPlans
    void plansVerse();   // gererPlans21 / gererPlans23
    void plansPipette(); // gererPlans22 / gererPlans24
    void nettoyerScene();
    void nettoyerScene2();

protected:
    void initialiserConstantes() override;

private:
    void exposerMembres();
    void definirEcrans();

    // Screens: set-up and per-tick update, by frame.
    // Méthode 1 (frame 2): tests that recognise a few ions
    void initialiserImg2();
    void actualiserImg2();
    // Méthode 2: the pH scale
    void initialiserImg3();
    void actualiserImg3();
    // Méthode 3: how to identify dihydrogen
    void initialiserImg4();
    void actualiserImg4();
    // TP 1 (frame 10): the pH of the hydrochloric acid
    void initialiserImg10();
    void actualiserImg10();
    // TP 2: a metal in the acid, the gas tested with a match
    void initialiserImg11();
    void actualiserImg11();
    // TP 3: the pH of the solution obtained
    void initialiserImg12();
    void actualiserImg12();
    // TP 4: the reactants and the products
    void initialiserImg13();
    void actualiserImg13();
    // TP 5: each reactant and product under its model
    void initialiserImg14();
    void actualiserImg14();
    // TP 6: the equation, atoms and charges conserved
    void initialiserImg15();
    void actualiserImg15();

    // Méthode screens.
    static int lecturePH(double x);
    void montrerIons(int p);
    void poserTubeGaz();

    // What the bench screens share.
    PaireBanc paire() const;
    void initialiserBanc();
    void preparerPanneaux();
    void preparerFlacons();
    void remplirTube(int n, bool avecPrecipite, rt::Rgb teinte);
    void actualiserBanc();
    void etapeTubes(bool tp3);
    void ramenerPH();
    void etapeVerse(bool tp3);
    void etapeReactifs(bool tp3);
    void precipiter(int tube, rt::Rgb teinte);
    void questionsEnDirect();
    void poserTube(int n);
    void verser(int tube);
    void enleverBouchon(int flacon);
    void attendre(unsigned secondes);
    bool attenteFinie() const;
    bool eteindre(rt::Clip& allumette);  // true once the burnt match has faded out

    // Per-step handlers; taken off an object in mid-drag, they end the drag first.
    void armer(const std::string& nom, bool actif, std::function<void()> brancher, std::function<void()> debrancher,
               std::function<void()> finDeGlisse);
    // Press takes the object, Release drops it; the hand cursor shows it can be taken.
    // A template, as the press handlers differ in signature; defined in poignees.cpp, its only user.
    template <class Prendre, class Lacher>
    void armerPrise(const std::string& nom, bool actif, Prendre prendre, Lacher lacher,
                    std::function<void()> finDeGlisse);
    void armerSurvol(const std::string& nom, bool actif, void (TC310::*montrer)());
    void armerAllumette(bool boite, bool allumette);  // the box, then the match taken from it
    void armerBanc();
    void armerTP2();
    void glisserBorne(rt::DisplayObject* o, const rt::Rect& zone, std::function<void()> lacher);
    void suivreLacher(std::function<void()> lacher);

    // Marking.
    kit::Notation notation(int tp);
    void noterExercice(int marques, std::array<std::string, 4> consignes);
    void lignes(std::string l1, std::string l2 = {}, std::string l3 = {}, std::string l4 = {});
    bool juste(int tp, int item) const;
    int choix(const std::string& liste) const;
    bool cocheesSeules(const std::string& colonne, int a, int b) const;
    bool zoneJuste(int zone) const;
    bool chlorureDansZones(int a, int b) const;

    kit::EcouteRelachement relachement_;
    std::function<void()> lacherEnCours_;
};

}  // namespace tc310
