#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "artwork_checks.h"
#include "artwork_folder.h"
#include "json_lines.h"
#include "class_registry.h"
#include "reporter.h"
#include "symbol.h"
#include "symbol_source.h"

namespace rt::detail {

// Reads the artwork files of one library and checks them as a whole.
class ArtworkReader {
public:
    ArtworkReader(std::filesystem::path folder, const SymbolSource* fallback, const ClassRegistry& classes)
        : folder_(std::move(folder)), fallback_(fallback), classes_(classes)
    {
    }

    void readFile(std::string text, const std::string& fileName);
    // A file that could not be read at all.
    void fileProblem(const std::string& fileName, const std::string& what);
    // Runs the checks across symbols: every problem found, in file order.
    std::vector<std::string> finish();
    std::map<std::string, Symbol> takeSymbols() { return std::move(symbols_); }

private:
    void readSymbol(const std::string& name, const Json& j, const std::string& at, int file);

    ArtworkFolder folder_;
    const SymbolSource* fallback_;
    const ClassRegistry& classes_;
    Reporter rep_;
    std::map<std::string, Symbol> symbols_;
    SymbolPlaces places_;
    bool unreadable_ = false;  // a file did not parse: its symbols are unknown
};

}  // namespace rt::detail
