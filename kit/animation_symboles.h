#pragma once

#include "activite_tp.h"

namespace kit {

// The Méthode screen of the two electricity labs: a press on one of the three meter symbols
// `aniMet1.drag1` to `drag3` plays that symbol's span of the clip `aniMet1` while the first
// instruction line describes it; at the end of its span the symbol keeps its final look.
// The lab attaches its own handlers, which call these.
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
}  // namespace kit
