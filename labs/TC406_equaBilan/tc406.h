#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kit/activite_tp.h"
#include "platform/core/timer.h"

namespace tc406 {

// Where each screen first shows its keypads (places_clavier.cpp).
std::vector<kit::PlaceClavier> placesClavier();

// The chemical equations lab's main clip: five Méthode screens on the combustion of methane,
// the TP introduction and six TPs worked in four steps, each verified on its own.
class TC406 : public kit::ActiviteTP {
public:
    TC406();

    // Step points and maxima: notTP1A .. notTP6D (steps A to D of TPs 1 to 6).
    std::array<std::array<int, 5>, 7> notEtape{};
    std::array<std::array<int, 5>, 7> maxEtape{};
    bool actionFin = false;
    std::vector<std::string> molecules;

    // Gesture handlers of the combustion bench, attached only in their steps.
    void allumer(rt::Event& e);
    void prendreAllumette(rt::Event& e);
    void placerAllumette(rt::Event& e);
    void prendreSoucoupe(rt::Event& e);
    void glisserSoucoupe(rt::Event& e);
    void lacherSoucoupe(rt::Event& e);
    void prendreSulfate(rt::Event& e);
    void glisserSulfate(rt::Event& e);
    void deposerSulfate(rt::Event& e);
    void prendreTube(rt::Event& e);
    void glisserTube(rt::Event& e);
    void lacherTube(rt::Event& e);
    void prendreBouteille(rt::Event& e);
    void glisserBouteille(rt::Event& e);
    void verserBouteille(rt::Event& e);

    void poursuivre() override;
    void montrerQuestions() override;
    void reset() override;

protected:
    void initialiserIndex() override;

private:
    void definirMethode(int frame, std::vector<std::string> boutons, void (TC406::*initialiser)(),
                        void (TC406::*actualiser)());
    void preparerClaviers();

    // Méthode 1 (frame 2): a few molecular formulas
    void initialiserImg2();
    void entrerImg2();
    void actualiserImg2();
    void montrerMolecule(rt::Event& e);
    void masquerMolecule();
    std::array<bool, 12> vus{};  // ctr_11 .. ctr_22

    // The combustion bench: steps 0 to 18, the gestures wired by step.
    // Méthode 2 (frame 3): the combustion bench, telling reactants from products
    void initialiserImg3();
    void actualiserImg3();
    void cablerGestes();
    void etapesAllumage();
    void etapesSoucoupe();
    void etapesTube();
    void etapesEauDeChaux();
    void tournerVanne(bool ouvrir);
    void minuteur();
    void donnerChrono();
    void donnerFin();
    std::vector<std::shared_ptr<rt::Timer>> attentes_;  // the waits still running: the stage holds them weakly

    // Méthode 2, part 2 (frame 4): its reactants and products named
    void initialiserImg4();
    void actualiserImg4();

    // Méthode 3 (frame 5): using molecular models
    void initialiserImg5();
    void actualiserImg5();
    static std::vector<kit::Champ> champsMethode4();
    // Méthode 4 (frame 6): writing a reaction's equation
    void initialiserImg6();
    void actualiserImg6();

    // Méthode 5 (frame 7): balancing an equation
    void initialiserImg7();
    void actualiserImg7();
    void montrerTableau();
    void masquerTableau();

    // TP 1 to TP 6 (frames 11 to 16): one transformation in four steps, from naming to balancing
    void definirTP(int tp);
    void initialiserTP(int n);
    void actualiserTP(int n);
    void montrerPanneau(const char* panneau);
    bool juste(const std::string& marque) const;
    void marquer(const std::string& marque, bool bon);
    std::vector<std::string> marquesEtape(int etapeTP) const;
    std::vector<bool> reponsesEtape(int n, int etapeTP) const;  // one per mark of the step
    int coefficient(const char* nom) const;
    kit::Notation notationEtape(int n, int etapeTP);
    void corriger();
    void ecrireBulleEquation(const std::string& avant, const std::string& apres, int frame);

    // TP introduction (frame 10): the four steps of every TP
    void initialiserImg10();
    void actualiserImg10();
};

}  // namespace tc406
