#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/activite_tp.h"

namespace tp505 {

class AnimBureau;
class SchemaDragDrop;

// The switches lab's main clip: two Méthode screens, an introduction and five TPs drawn in
// random order, each with a part A (how the lamps behave) and a part B (the schematic).
class TP505 : public kit::ActiviteTP {
public:
    TP505();

    std::array<unsigned, 6> notTPA{}, maxTPA{}, notTPB{}, maxTPB{};  // [1] .. [5]
    bool ctrlCorrige = false;
    bool ctrlSerieTP = false;
    bool indexMasque = false;  // Vérifier hid `btIndex` for the rest of the series
    std::vector<std::string> exos;
    unsigned aleaMax = 0, aleaMin = 0, noTpAffiche = 0;

    void poursuivre() override;
    void validerReponse() override;
    void actualiserNotation() override;
    void choixAleatoire();

    // Méthode screens
    void initialiserMet1();
    void actualiserMet1();
    void allerAnimImg2(rt::Event& e);
    void initialiserMet2();
    void actualiserMet2();
    void montrerSchema(rt::Event& e);
    void masquerSchema();
    void allerOnOff1();

    void initialiserImg11();

    // TP screens
    void initialiserTPA(int n);
    void actualiserTPA(int n);
    void initialiserTPB(int n);
    void actualiserTPB(int n);
    void corriger();
    void actionSurBureau();
    void action1SurBureau();
    void action2SurBureau();

protected:
    void initialiserIndex() override;
    void initialiserBilan() override;

private:
    void definirMethodes();
    void definirTP(int n);
    void eclairerBureau(bool allume);
    void lumiereIndex(rt::Event& e);
    void ombreIndex();
    void preparerTP();
    void montrerIndexSiPermis();
    void modeCorrection(int n);
    void brancherCorrection(int n);
    void debrancherCorrection();
    rt::Ref<AnimBureau> bureau5() const;
    rt::Ref<SchemaDragDrop> schema() const;
};

}  // namespace tp505
