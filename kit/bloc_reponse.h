#pragma once

#include <initializer_list>
#include <string>

#include "platform/core/clip.h"

namespace kit {

// Answer blocks of the question sheets. `blocReponse2` (label `titre`, value field `valeur`,
// unit list `cb`) and `blocReponse3` (`valeur`, `cb`) are artwork only. `blocReponse`
// (TP507's `mesure`) holds `valeur` alone, whose typing it restricts to digits; what the
// lab writes into it is not filtered.
class BlocReponse : public rt::Clip {
public:
    BlocReponse();
};

// A sheet's drop-down list `liste` (a path under `feuille`) emptied, then given these
// entries in order, as the sheets do each time they come on screen.
void remplirListe(rt::DisplayObject& feuille, const std::string& liste, std::initializer_list<const char*> entrees);

}  // namespace kit
