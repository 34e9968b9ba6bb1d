#pragma once

#include <array>

#include "kit/ecoute_relachement.h"
#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace tc310 {

// TP 5 panel: models `mol101` to `mol110` dragged onto the zones `zone1` to `zone6`.
// A zone keeps at most one model: what a dropped model overlaps goes back home.
class DragMoleculesTP : public rt::Clip {
public:
    static constexpr int kPremier = 101, kDernier = 110, kZones = 6;

    DragMoleculesTP();

    std::array<double, 11> X0{0, 20, 75, 75, 130, 185, 230, 295, 350, 405, 460};
    double Y0 = 200;
    rt::Rect zonGliss{20, 20, 590, 200};
    int noMolec = 0;

    void demarrer();  // marks on "wrong", every model armed and at home
    void dragMolec(rt::Event& e);
    void dropMolec();

private:
    void renvoyer(int numero);
    rt::Ref<rt::DisplayObject> modele(int numero) const;

    kit::EcouteRelachement relachement_;
};

}  // namespace tc310
