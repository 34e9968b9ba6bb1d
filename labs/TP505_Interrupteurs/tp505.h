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
    // Méthode 1 (frame 2): the two kinds of switches
    void initialiserMet1();
    void actualiserMet1();
    void allerAnimImg2(rt::Event& e);
    // Méthode 2 (frame 3): the parts of a circuit and their symbols
    void initialiserMet2();
    void actualiserMet2();
    void montrerSchema(rt::Event& e);
    void masquerSchema();
    void allerOnOff1();

    // Series introduction (frame 4): two example circuits
    void initialiserImg11();

    // TP screens
    // TP n, part A (frame 2n + 3): the switches worked, a question answered
    void initialiserTPA(int n);
    void actualiserTPA(int n);
    // TP n, part B (frame 2n + 4): the schematic of that circuit completed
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
    // Both parts of a TP: "Poursuivre" offered, the office dark, the instructions inert.
    void preparerBureau();
    // An office as an example still: on `image`, in daylight, its switches out of reach.
    rt::Ref<AnimBureau> figerBureau(const char* nom, int image);
    void preparerTP();
    void montrerIndexSiPermis();
    void modeCorrection(int n);
    void brancherCorrection(int n);
    void debrancherCorrection();
    rt::Ref<AnimBureau> bureau5() const;
    rt::Ref<SchemaDragDrop> schema() const;
};

}  // namespace tp505
