#pragma once

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>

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
void remplirListe(rt::DisplayObject& feuille, const std::string& liste, std::initializer_list<const char*> entrees,
                  std::source_location where = std::source_location::current());

// A sheet's answer block `bloc` (`titre`, `valeur`, `cb`) as the sheet comes on screen: its title
// written (left as drawn for nullptr), its value emptied and typed from `accepte`, its unit list
// given `unites`.
void preparerBloc(rt::DisplayObject& feuille, const std::string& bloc, const char* titre, std::string_view accepte,
                  std::initializer_list<const char*> unites,
                  std::source_location where = std::source_location::current());

}  // namespace kit
