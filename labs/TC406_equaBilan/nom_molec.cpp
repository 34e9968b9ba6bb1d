#include "nom_molec.h"

namespace tc406 {

NomMolec::NomMolec()
{
    frameScript(1, [this] {
        stop();
        child("nom")->setMouseEnabled(false);
        child<rt::Clip>("bt")->gotoAndStop(1);
        setHandCursor(true);
        on(rt::Ev::Enter, rt::HandlerKey{this, "survol"}, guarded(this, [this](rt::Event&) { etat(2); }));
        on(rt::Ev::Leave, rt::HandlerKey{this, "repos"}, guarded(this, [this](rt::Event&) { etat(1); }));
        on(rt::Ev::Press, rt::HandlerKey{this, "appui"}, guarded(this, [this](rt::Event&) { etat(3); }));
        on(rt::Ev::Release, rt::HandlerKey{this, "lache"}, guarded(this, [this](rt::Event&) { etat(2); }));
    });
}

void NomMolec::etat(int frame) { child<rt::Clip>("bt")->gotoAndStop(frame); }

}  // namespace tc406
