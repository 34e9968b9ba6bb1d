#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clip.h"
#include "library.h"

namespace rt {

// The lab modules the program knows: a stem, the symbol of its main clip, the
// artwork folder below the assets root, and the classes its symbols link to.
class ModuleRegistry {
public:
    struct Entry {
        std::string stem;
        std::string mainSymbol;
        std::string assetFolder;  // relative to the assets root; the stem by default
        std::function<void(ClassRegistry&)> bindClasses;
    };

    static ModuleRegistry& global();

    void add(Entry e);
    const Entry* find(const std::string& stem) const;
    std::vector<std::string> stems() const;

    // Where artwork lives: set once at start-up.
    void setAssetsRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& assetsRoot() const { return root_; }
    // The kit's symbols, lent to every module.
    std::shared_ptr<const Library> kitLibrary();
    void setKitFolder(std::string f) { kitFolder_ = std::move(f); }

    // Loads (and caches) a module's library; null and a diagnostic on standard error on failure.
    std::shared_ptr<const Library> libraryOf(const Entry& e);

private:
    std::map<std::string, Entry> entries_;
    std::filesystem::path root_;
    std::string kitFolder_ = "kit";
    std::shared_ptr<const Library> kit_;
    bool kitTried_ = false;
    std::map<std::string, std::shared_ptr<const Library>> cache_;
    std::map<std::string, std::unique_ptr<ClassRegistry>> classes_;
};

// The object into which one module is loaded, at (0, 0), starting on frame 1.
class ModuleHost : public Clip {
public:
    ~ModuleHost() override;
    // False, with nothing shown, when the stem is unknown or its artwork fails.
    bool load(const std::string& stem, ModuleRegistry& registry = ModuleRegistry::global());
    // Stops everything the module started and removes it.
    void unload();
    Clip* content() const { return content_.get(); }
    const std::string& stem() const { return stem_; }
    int moduleId() const { return module_; }

private:
    std::shared_ptr<Clip> content_;
    std::string stem_;
    int module_ = 0;
};

}  // namespace rt
