#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clip.h"
#include "symbol.h"

namespace rt {

namespace detail {
class ArtworkReader;
}

// C++ classes that symbols name as their linkage.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;
    static ClassRegistry& global();

    template <class T>
    void add(const std::string& name)
    {
        factories_[name] = [] { return std::make_shared<T>(); };
    }
    void add(const std::string& name, Factory f) { factories_[name] = std::move(f); }
    bool contains(const std::string& name) const { return factories_.count(name) != 0; }
    std::shared_ptr<Clip> make(const std::string& name) const;

private:
    std::map<std::string, Factory> factories_;
};

// A module's symbols, loaded from the JSON files of its artwork folder, with the
// kit's symbols behind them. Loading checks everything and reports every problem.
class Library : public std::enable_shared_from_this<Library> {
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

    const Symbol* find(const std::string& name) const;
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
    std::shared_ptr<DisplayObject> instantiate(const Placement& p) const;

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
