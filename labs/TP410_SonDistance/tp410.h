#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/activite_tp.h"
#include "kit/decimal.h"
#include "platform/core/geometry.h"

namespace tp410 {

// Where each screen first shows its keypad (places_clavier.cpp).
std::vector<kit::PlaceClavier> placesClavier();

// The answers of one depth sounding (TP 5 to TP 8): t in ms, d and P in m.
struct Sondage {
    int tp = 0;
    int frame = 0;
    double xBateau = 0;
    int feuille = 2;
    std::vector<std::string> questions;
    kit::Decimal t;                 // exact, in ms
    kit::Intervalle d;              // in m; unused on TP 8
    kit::Intervalle p;              // in m
};

// The sound and distance lab's main clip: four Méthode screens (sound as a vibration, speed,
// the storm video, the formula triangle) and eight TP steps (echo, ultrasound bench, sonar).
class TP410 : public kit::ActiviteTP {
public:
    TP410();

    rt::Rect zoneGliss{80, 200, 200, 140};
    double T1 = 14, T2 = 105;
    std::array<double, 5> Xbul{0, 340, 330, 330, 160};
    std::array<double, 5> Ybul{0, 230, 330, 305, 270};

    void montrerQuestions() override;

protected:
    void initialiserBilan() override;

private:
    void preparerTP();
    void preparerMethode();
    std::string texte(const std::string& chemin) const;
    int choix(const std::string& chemin) const;
    bool valeurEgale(const std::string& bloc, const kit::Decimal& ms) const;  // ms or s
    bool distanceDans(const std::string& bloc, const kit::Intervalle& m) const;  // m or mm
    bool metresDans(const std::string& bloc, const kit::Intervalle& m) const;  // m only
    void resetTP();
    void attendre(unsigned secondes);

    // Méthode screens.
    // Méthode 1 (frame 2): the nature of sound, a vibration travelling to the ear
    void initialiserMet1();
    void actualiserMet1();
    void ecouter();
    // Méthode 2: how to compute a speed
    void initialiserMet2();
    void actualiserMet2();
    // Méthode 3: the speed of sound, thunder after lightning
    void initialiserMet3();
    void actualiserMet3();
    void voirFilm(rt::Event& e);
    // Méthode 4: applying d = v × t
    void initialiserMet4();
    void actualiserMet4();

    // TP 1: the echo.
    void definirImg10();
    // TP 1 (frame 10): the echo near a cliff
    void initialiserImg10();
    void actualiserImg10();
    void crierOn();
    void sequenceSonore();

    // TP 2 and 3: the ultrasound bench.
    void definirImg11();
    // TP 2 (frame 11): the ultrasound bench, an emitter, a screen and a receiver
    void initialiserImg11();
    void actualiserImg11();
    void revueMatos();
    void decrireMatos(rt::Event& e);
    void decrireRien();
    void lancerAcquisition();
    void emmettreSon();
    void deplacerEcran();
    void placerEcran();
    void arreterGraphique();
    void montrerDecalage();
    void definirImg12();
    // TP 3 (frame 12): the distance to the screen computed from the delay
    void initialiserImg12();
    void actualiserImg12();
    void zoomPlus();
    void preparerOrdi(int frame);

    // TP 4 to 8: the sonar.
    void definirImg13();
    // TP 4 (frame 13): the boat's sonar
    void initialiserImg13();
    void actualiserImg13();
    // TP 5 to TP 8 (frames 14 to 17): the depth under the boat at one place
    void definirSondage(const Sondage& s);
    void initialiserSondage(const Sondage& s);
    void actualiserSondage(const Sondage& s);
};

}  // namespace tp410
