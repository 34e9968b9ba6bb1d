#pragma once

#include <string>

#include "kit/activite_tp.h"

namespace tp310 {

// The musical scale lab's main clip: a simulated computer recording noise and sound, the
// frequency Méthode screens, and the TP series on a virtual piano.
class TP310 : public kit::ActiviteTP {
public:
    TP310();

    int notTPA = 0, notTPB = 0, notTPC = 0, notTPD = 0, notTPE = 0, notTPF = 0;
    bool ctrlCorrige = false;

    // Méthode 1's pointer targets.
    void lancerAcquisition();
    void percer();
    void jouerNote();
    void zoomPlus();

private:
    void preparerTexteEtClavier(double x, double y);
    void placerOrdi(double echelle, double x, double y, bool accueil, int graphique);
    void ecrireLignes(const std::string& l1, const std::string& l2, const std::string& l3,
                      const std::string& l4);
    // The Méthode join: the shell's would add this lab's fifth line.
    void ecrireQuatreLignes();
    void ecrireBulle(const std::string& texte);
    rt::Ref<rt::Clip> clip(const std::string& chemin) const;

    void definirMethodes();
    void initialiserImg2();
    void actualiserImg2();
    void armer(const std::string& cible, bool actif, void (TP310::*handler)());
    void initialiserImg3();
    void initialiserImg4();
    void actualiserImg4();
    bool reponseMet3Juste(int bloc, const char* valeur) const;

    void definirEtapes();
    void definirEtape1();
    void initialiserImg10();
    void actualiserImg10();
    void glisserNote(rt::Event& e);
    void poserNote(rt::Event& e);
    bool etiquettesJustes() const;
    std::string pastille(std::size_t k) const;
    std::string cible(std::size_t k) const;
    void preparerEtape(int n);
};

}  // namespace tp310
