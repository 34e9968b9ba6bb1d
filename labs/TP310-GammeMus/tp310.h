#pragma once

#include <string>
#include <vector>

#include "kit/activite_tp.h"
#include "kit/notes_parties.h"

namespace tp310 {

class AcquisAudio;
class PianoVirtuel;
struct Releve;

// Where each screen first shows its keypad (places_clavier.cpp).
std::vector<kit::PlaceClavier> placesClavier();

// The musical scale lab's main clip: a simulated computer recording noise and sound, the
// frequency Méthode screens, and the TP series on a virtual piano.
class TP310 : public kit::ActiviteTP, public kit::NotesParties {
public:
    TP310();

    bool ctrlCorrige = false;
    unsigned avancement = 0;  // clicks on the keys 1 to 3 while the tune is played on step 5

    // The acquisition program of steps 2, 3 and 6.
    void enregistrerNote(int courbe, int mini, const std::string& lecture);
    void commencerAcquis();

    // Méthode 1's pointer targets.
    void lancerAcquisition();
    void percer();
    void jouerNote();
    void zoomPlus();

private:
    void placerOrdi(double echelle, double x, double y, bool accueil, int graphique);
    // The Méthode join: the shell's would add this lab's fifth line.
    void ecrireQuatreLignes();
    void ecrireBulle(const std::string& texte);
    rt::Ref<rt::Clip> clip(const std::string& chemin,
                           std::source_location where = std::source_location::current()) const;

    void definirMethodes();
    // Méthode 1 (frame 2): noise and sound
    void initialiserImg2();
    void actualiserImg2();
    void armer(const std::string& cible, bool actif, void (TP310::*handler)());
    // Méthode 2: what a frequency is
    void initialiserImg3();
    // Méthode 3: how to find a frequency from a recording
    void initialiserImg4();
    void actualiserImg4();
    bool reponseMet3Juste(int bloc, const char* valeur) const;

    void definirEtapes();
    void definirEtape1();
    // Step 1 (frame 10): the piano's white and black keys named
    void initialiserImg10();
    void actualiserImg10();
    void glisserNote(rt::Event& e);
    void poserNote(rt::Event& e);
    bool etiquettesJustes() const;
    std::string pastille(std::size_t k) const;
    std::string cible(std::size_t k) const;
    void preparerEtape(int n);
    void ecrireLignesEspacees(bool avecLigne5 = false);
    void noterQuestions();
    rt::Ref<PianoVirtuel> piano(const std::string& chemin,
                                std::source_location where = std::source_location::current()) const;
    rt::Ref<AcquisAudio> acquisition() const;

    // steps 2, 3 and 6: measuring note frequencies
    void definirMesures();
    // Step 2 (frame 11): the two Cs of the scale measured
    void initialiserImg11();
    void actualiserImg11();
    // Steps 3 and 6 (frames 12, 15): the frequencies of the octave's notes
    void initialiserReleve(const Releve& r);
    void actualiserReleve(const Releve& r);
    void enregistrerTouche(const std::string& touche, int ecran);
    void preparerPiano2(bool diezes);
    void reglerBlanches(int premiere, int derniere, bool actives);

    // steps 4 and 7: tones and semitones
    void definirTons();
    // Step 4 (frame 13): tones and semitones of the white keys
    void initialiserImg13();
    void actualiserImg13();
    void allerEtape1(rt::Event& e);
    // Step 7 (frame 16): tones and semitones with the black keys
    void initialiserImg16();
    void actualiserImg16();
    bool listesJustes(const std::string& prefixe, int premier, const std::vector<int>& justes) const;

    // steps 5 and 8: tunes on the numbered strip
    void definirMelodies();
    void initialiserMelodie(int n);
    // Step 5 (frame 14): a tune played on the white keys
    void initialiserImg14();
    void actualiserImg14();
    // Step 8 (frame 17): the tune played again with the black keys
    void initialiserImg17();
    void actualiserImg17();
    void allumerPortee(bool diezes);
    void contrAvancement();
    void armerBande(void (TP310::*poser)());
    void glisserChant1();
    void poserChant1();
    void poserChant2();
};

}  // namespace tp310
