#pragma once

#include <string>

#include "kit/avertissement.h"
#include "platform/core/clip.h"

namespace widgetfixture {

// The fixture's main clip: one screen per widget family, each set up and updated the
// way the labs that place the widget do, so that scenarios drive the widgets as a pupil would.
class BancWidgets : public rt::Clip, public kit::HoteMiseAJour {
public:
    BancWidgets();

    void detacherMiseAJour(const std::string& nom) override;

    // Members the widgets write and the scenarios read.
    int etape = 0;
    bool ctrl1 = false;
    int ctrlBatClicUp = 0;
    int ticksImg10 = 0;
    int ticksImg11 = 0;
    int clicsOption = 0;
    int clicsGo = 0;
    std::string attente;  // how the chronometer screen's lab waits: "", "TC310", "TC509", "TP2", "sonar"

private:
    void ecran(int frame, const std::string& nomMiseAJour, void (BancWidgets::*initialiser)(),
               void (BancWidgets::*actualiser)());
    void bouton(const std::string& nom, void (BancWidgets::*action)());
    void allerEcran(rt::Event& e);
    void quitterEcran();

    void initialiserTriangle();
    void actualiserTP305();
    void initialiserTP410();
    void initialiserChrono310();
    void initialiserChronoTP410(unsigned limite);
    void initialiserChronoTP2() { initialiserChronoTP410(2); }
    void initialiserChronoSonar() { initialiserChronoTP410(1); }
    void actualiserChrono();
    void attendre310();
    void attendre509();
    void lancerTP2();
    void recommencerTP2();
    void sonder();
    void initialiserBulles();
    void actualiserBulles();
    void texteCourt();
    void texteLong();
    void initialiserAvert509();
    void actualiserAvert509();
    void montrerQuestions();
    void initialiserBanc504();
    void mesurerTube();
    void demanderQuestions504();
    void actualiserImg10() { ++ticksImg10; }
    void initialiserImg11();
    void actualiserImg11() { ++ticksImg11; }
    void initialiserBoutons();
    void compterOption() { ++clicsOption; }
    void compterGo() { ++clicsGo; }
    void initialiserEchelle();
    void actualiserEchelle();
    void initialiserRegles();
    void actualiserRegles();

    std::string miseAJour_;  // the name of the shown screen's per-tick update
};

}  // namespace widgetfixture
