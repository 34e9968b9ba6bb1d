#pragma once

#include <memory>
#include <string>

#include "platform/core/clip.h"

namespace tp403 {

// What a lead asks of the clip that holds it when its plug is released.
class HoteConducteurs {
public:
    virtual ~HoteConducteurs() = default;
    // Runs the placement operation of that name ("positionnerFicheNoire", ...).
    virtual void executer(const std::string& operation) = 0;
};

// A multimeter lead: a fixed end `p_g`, a plug `p_d` dragged within its rectangle, and
// the cable between them, one quadratic curve redrawn as the plug moves.
class CourbeDynamique : public rt::Clip {
public:
    ~CourbeDynamique() override;

    double pointDepartX = 0, pointDepartY = 100;
    double pointArriveeX = 100, pointArriveeY = 0;
    double ecartLargeur = 50, ecartHauteur = -100;
    rt::Rect zoneDeplacement;

    void initialiserConducteurs();
    void montrerMain();
    void masquerMain();
    void deplacer();
    void relacher();
    void actualiserClip();
    void actualiserClip2();
    // Sends the plug home, ending a drag in progress (a screen's set-up, a road out).
    void ramener();

    static constexpr double kMaisonX = 100, kMaisonY = 0;

    CourbeDynamique(rt::Rgb couleur = {}, rt::Rect zone = {}, std::string operation = {});

private:
    void dessiner();
    void ecouterScene(bool oui);
    // Ends a drag of the plug, at rest where it is.
    rt::Ref<rt::Clip> lacherFiche();

    rt::Rgb couleur_;
    std::string operation_;
    std::shared_ptr<rt::DisplayObject> courbe_;
    bool ecoute_ = false;
};

class CourbeDynamiqueNoire : public CourbeDynamique {
public:
    CourbeDynamiqueNoire();
};

class CourbeDynamiqueRouge : public CourbeDynamique {
public:
    CourbeDynamiqueRouge();
};

}  // namespace tp403
