#pragma once

#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace tc311 {

// TP 2's graph tool (`pointsAPlacer1`): a pen places up to seven points, an eraser hides the
// ones under its tip, a bin empties the graph. The main clip reads the points against the
// targets `cib1` .. `cib7`.
class PointsAPlacer1 : public rt::Clip {
public:
    PointsAPlacer1();

    rt::Rect zoneGliss{30, -370, 210, 370};
    bool ctrlCrayon = false, ctrlGomme = false;
    unsigned noPt[8]{};  // noPt[1] .. noPt[7]
    unsigned noPT = 0;

    void actualiserGraphique();
    void choixCurseur(rt::Event& e);
    void effacerPoints();
    void afficherConsignes(rt::Event& e);
    void masquerConsignes();
    void dragCurseur();
    void dropCurseur();

private:
    void demarrer();
    void consigne(const std::string& t);
};

}  // namespace tc311
