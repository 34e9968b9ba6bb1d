#pragma once

#include <array>
#include <memory>
#include <string>

#include "kit/activite_tp.h"
#include "kit/notes_parties.h"
#include "platform/core/timer.h"

namespace tp507 {

// One TP step: its frame, the instruction lines, the panel's frame, question 4 and the key.
struct EtapeTP {
    int tp = 0;
    int frame = 0;
    const char* ligne1 = "";
    const char* ligne2 = "";
    int panneau = 2;
    const char* question4 = "";
    std::array<int, 4> attendus{};
};

// The motion video-analysis lab: a tablet that breaks filmed motions down image by image,
// three Méthode screens and four TP steps marked out of 8.
class TP507 : public kit::ActiviteTP, public kit::NotesParties {
public:
    TP507();

    int notTPR = 0, notTPP = 0;
    bool ctrlDown = false;

    // The filming of screen 2: the ball's speed sampled every 100 ms turns its picture.
    std::shared_ptr<rt::Timer> chronometre;
    double xInit = 0, Xt = 0, dT = 0;
    int vitesseRotation = 0;
    double angle = 0;

    void montrerQuestions() override;

protected:
    void initialiserIndex() override;

private:
    // Méthode 1, screen 2: filming the ball on the curved plane.
    void entrerMet1();
    // Méthode 1 (frame 2): how to use the software, a ball filmed on a curved plane
    void initialiserMet1();
    void actualiserMet1();
    void enregistrer();
    void avancerTablette();
    void effacerMains();
    void finirMet1();
    void montrerMain();
    void appelerRotation();
    void lancerChrono();
    void calculerVitesse();
    void tourner();
    void mainVaImage2();
    void passerTrairement();

    // Méthode 1, screen 3: the guided tour.
    // Méthode 1, part 2 (frame 3): the software's guided tour
    void initialiserMet2();
    void actualiserMet2();
    void zoomTablette2();
    void quitterVisite();

    // Méthodes 2 and 3.
    // Méthodes 2 and 3 (frames 4, 5): the trajectory, the kinds of motion
    void initialiserBadges();
    void actualiserBadges(int premier, int decalage);
    void allerEtape(rt::Event& e);
    void allerEtape0();
    void animerScooter();
    void animerHorloge();
    void animerRebond();

    // TP steps.
    void definirEtape(const EtapeTP& d);
    // TP 1 to TP 4 (frames 10 to 13): one filmed motion studied point by point
    void initialiserEtape(const EtapeTP& d);
    void actualiserEtape(const EtapeTP& d);
    void noterItems(const EtapeTP& d);
    void zoomTablette();
    void basculerZoom(const std::string& tablette);
    void quitterTablette();

    bool longueurJuste() const;
    int choix(int liste) const;
    unsigned noPtTablette() const;
};

}  // namespace tp507
