/*
 * Decides where a dropped meter symbol settles on the circuit panel, checks the placement and can
 * show the right one. A drop snaps the symbol to a target and turns it to the frame that suits
 * that place, or sends it home. The check reads those snapped coordinates back, so both sides must
 * use the same slot arrays.
 */
#include "drag_mes_electriques.h"

namespace tp305 {

namespace {
constexpr int kEnSerie = 1, kSurResistance = 2, kSurGenerateur = 3;
}

DragMesElectriques::DragMesElectriques() : PanneauInstruments({20, 20, 455, 200}) {}

void DragMesElectriques::deposer(rt::Clip& d, unsigned k)
{
    if (k < 1 || k > 3) return;
    auto touche = [&](const char* nom) {
        auto o = child(nom);
        return o && d.hitTestObject(*o);
    };
    // Series targets are tried first and win if the symbol also touches a dipole.
    for (const char* cible : {"cible1", "cible2"}) {
        if (touche(cible)) {
            auto c = child(cible);
            d.setPosition(c->x(), c->y());
            d.gotoAndStop(kEnSerie);
            return;
        }
    }
    static constexpr struct {
        const char* cible;
        int slot, aspect;
    } kSlots[] = {{"schemaG.pile", 1, kSurGenerateur}, {"schemaG.resi", 2, kSurResistance},
                  {"schemaD.resi", 3, kSurResistance}};
    // Any meter may take any slot; `drag2` on `schemaG.resi` lands at (177, 90) with frame 2.
    for (const auto& s : kSlots) {
        if (touche(s.cible)) {
            d.setPosition(X1[std::size_t(s.slot)], Y1[std::size_t(s.slot)]);
            d.gotoAndStop(s.aspect);
            return;
        }
    }
    ramener(d, k);
}

bool DragMesElectriques::placementJuste() const
{
    auto a = child("drag1"), v = child("drag2"), o = child("drag3");
    bool enSerie = a->x() == child("cible1")->x() || a->x() == child("cible2")->x();
    return enSerie && v->x() == X1[2] && v->y() == Y1[2] && o->x() == X1[3] && o->y() == Y1[3];
}

// Writes the same coordinates that `placementJuste` tests, so the check holds afterwards.
void DragMesElectriques::corriger()
{
    auto a = child<rt::Clip>("drag1"), v = child<rt::Clip>("drag2"), o = child<rt::Clip>("drag3");
    auto c = child("cible1");
    a->setPosition(c->x(), c->y());
    a->gotoAndStop(kEnSerie);
    v->setPosition(X1[2], Y1[2]);
    v->gotoAndStop(kSurResistance);
    o->setPosition(X1[3], Y1[3]);
    o->gotoAndStop(kSurResistance);
}

}  // namespace tp305
