#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "class_registry.h"
#include "clip.h"
#include "symbol.h"
#include "symbol_source.h"

namespace rt {

namespace detail {
class ArtworkReader;
}

// A module's symbols, loaded from the JSON files of its artwork folder, with the
// kit's symbols behind them. Loading checks everything and reports every problem.
class Library : public SymbolSource, public std::enable_shared_from_this<Library> {
public:
    struct LoadResult {
        std::shared_ptr<const Library> library;  // null when anything was wrong
        std::vector<std::string> errors;         // "file:line: symbol 'x': what is wrong"
    };

    // Reads every *.json in `folder` (sorted by name); `fallback` lends its symbols.
    static LoadResult load(const std::filesystem::path& folder,
                           std::shared_ptr<const Library> fallback = nullptr,
                           const ClassRegistry& classes = ClassRegistry::global());
    // The same from JSON text, for tests; `folder` resolves drawing and sound files.
    static LoadResult fromText(const std::string& json, const std::filesystem::path& folder,
                               std::shared_ptr<const Library> fallback = nullptr,
                               const ClassRegistry& classes = ClassRegistry::global(),
                               const std::string& fileName = "library.json");

    const Symbol* find(const std::string& name) const override;
    const std::filesystem::path& folder() const { return folder_; }
    const std::map<std::string, Symbol>& symbols() const { return symbols_; }

    // A new object of `name`: its linked class (a plain clip otherwise), on its frame 1,
    // children first. Null when the symbol is unknown.
    std::shared_ptr<Clip> create(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> create(const std::string& name) const { return std::dynamic_pointer_cast<T>(create(name)); }
    // The same, bound but not started: the caller puts it in place, then calls start(),
    // so that its first frame already stands on the stage.
    std::shared_ptr<Clip> make(const std::string& name) const;

    // The object a placement makes (used by the timeline).
    std::shared_ptr<DisplayObject> instantiate(const Placement& p) const override;

private:
    // Every problem found, or the library when there was none.
    static LoadResult finishLoad(detail::ArtworkReader& reader, const std::filesystem::path& folder,
                                 std::shared_ptr<const Library> fallback, const ClassRegistry& classes);

    std::map<std::string, Symbol> symbols_;
    std::filesystem::path folder_;
    std::shared_ptr<const Library> fallback_;
    const ClassRegistry* classes_ = nullptr;
};

}  // namespace rt
