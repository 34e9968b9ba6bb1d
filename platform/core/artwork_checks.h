#pragma once

#include <map>
#include <string>

#include "reporter.h"
#include "symbol.h"
#include "symbol_source.h"

namespace rt::detail {

// Where a symbol is defined: a file of the Reporter and its path in it.
struct SymbolPlace {
    int file;
    std::string path;
};
using SymbolPlaces = std::map<std::string, SymbolPlace>;

// Within one symbol, while its file is being reported on.
void checkNames(Reporter& rep, const Symbol& s);
void checkScrollTargets(Reporter& rep, const Symbol& s);

// Across the symbols of a library; `places` holds every symbol of `symbols`.
void checkReferences(Reporter& rep, const std::map<std::string, Symbol>& symbols, const SymbolPlaces& places,
                     const SymbolSource* fallback);
// A symbol that places itself, or that would build too many objects or too deep a tree.
void checkExpansion(Reporter& rep, const std::map<std::string, Symbol>& symbols, const SymbolPlaces& places,
                    const SymbolSource* fallback);

}  // namespace rt::detail
