#pragma once

#include "activite_tp.h"

namespace kit {

// The Méthode screen of the two electricity labs: a press on one of the three meter symbols
// `aniMet1.drag1` to `drag3` plays that symbol's span of the clip `aniMet1` while the first
// instruction line describes it; at the end of its span the symbol keeps its final look.
namespace animation_symboles {

// The clip back on frame 1, step 0, the symbols with the hand pointer.
void initialiser(ActiviteTP& lab);
// The symbol a press or release is on: 1 to 3, 0 for anything else.
unsigned symbole(const rt::Event& e);
// A press: the symbol's span starts again, and nothing plays until its release.
void recommencer(ActiviteTP& lab, unsigned symbole);
// Each tick: the span of the step `etape` plays on; step 0 shows the symbols at rest.
void actualiser(ActiviteTP& lab);

}  // namespace animation_symboles

// That screen's set-up, update and handlers, for a lab `Lab` that derives from ActiviteTP
// and from this, and calls them from its own set-up and update of the screen.
template <class Lab>
class MethodeSymboles {
public:
    void resetAniM1(rt::Event& e) { animation_symboles::recommencer(lab(), animation_symboles::symbole(e)); }
    void jouerAniM1(rt::Event& e)
    {
        if (unsigned s = animation_symboles::symbole(e)) lab().etape = int(s);
    }

protected:
    // The clip at rest, its instruction lines, and each symbol's press and release.
    void initialiserSymboles()
    {
        animation_symboles::initialiser(lab());
        lab().ecrireLignes("mess_MD10", "", "mess_MD01", "");
        for (int s = 1; s <= 3; ++s) {
            auto d = lab().child("aniMet1.drag" + std::to_string(s));
            d->template on<Lab>(rt::Ev::Press, &lab(), &Lab::resetAniM1);
            d->template on<Lab>(rt::Ev::Release, &lab(), &Lab::jouerAniM1);
        }
    }
    void actualiserSymboles() { animation_symboles::actualiser(lab()); }

private:
    Lab& lab() { return static_cast<Lab&>(*this); }
};

}  // namespace kit
