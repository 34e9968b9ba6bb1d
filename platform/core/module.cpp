/*
 * Keeps the known modules, loads their artwork libraries on demand and puts one module at a time
 * into a ModuleHost. The host asks the registry for the entry and its library, makes the main clip
 * under a new module id, and uses that id again to unload it.
 */
#include "module.h"

#include <iostream>

#include "stage.h"

namespace rt {

ModuleRegistry& ModuleRegistry::global()
{
    static ModuleRegistry r;
    return r;
}

void ModuleRegistry::add(Entry e)
{
    if (e.assetFolder.empty()) e.assetFolder = e.stem;
    // Copied first, because the entry is moved away before its stem is needed for the cache.
    // Erasing there makes a replaced entry load afresh.
    std::string stem = e.stem;
    entries_[stem] = std::move(e);
    cache_.erase(stem);
}

const ModuleRegistry::Entry* ModuleRegistry::find(const std::string& stem) const
{
    auto it = entries_.find(stem);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ModuleRegistry::stems() const
{
    std::vector<std::string> out;
    for (const auto& [stem, e] : entries_) out.push_back(stem);
    return out;
}

std::shared_ptr<const Library> ModuleRegistry::kitLibrary()
{
    if (kitTried_) return kit_;
    // Set before the attempt, so that a missing or faulty kit is tried once and gives null from
    // then on. The assets root and kit folder must be set before the first call.
    kitTried_ = true;
    auto folder = root_ / kitFolder_;
    if (!std::filesystem::is_directory(folder)) return nullptr;
    auto res = Library::load(folder, nullptr, ClassRegistry::global());
    for (const auto& e : res.errors) std::cerr << e << "\n";
    kit_ = res.library;
    return kit_;
}

std::shared_ptr<const Library> ModuleRegistry::libraryOf(const Entry& e)
{
    if (auto it = cache_.find(e.stem); it != cache_.end()) return it->second;
    // Each module gets its own copy of the global classes, so its links do not reach other
    // modules. The copy stays in the registry because libraries keep its address.
    auto& classes = classes_[e.stem];
    if (!classes) {
        classes = std::make_unique<ClassRegistry>(ClassRegistry::global());
        if (e.bindClasses) e.bindClasses(*classes);
    }
    auto folder = root_ / e.assetFolder;
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "module " << e.stem << ": no artwork in " << folder.string() << "\n";
        return nullptr;
    }
    auto res = Library::load(folder, kitLibrary(), *classes);
    for (const auto& err : res.errors) std::cerr << err << "\n";
    // find() also looks in the kit, so a main symbol may come from there.
    if (res.library && !res.library->find(e.mainSymbol)) {
        std::cerr << "module " << e.stem << ": no symbol '" << e.mainSymbol << "'\n";
        res.library = nullptr;
    }
    // A library that failed is not kept, so a corrected folder loads next time.
    if (res.library) cache_[e.stem] = res.library;
    return res.library;
}

ModuleHost::~ModuleHost() { unload(); }

bool ModuleHost::load(const std::string& stem, ModuleRegistry& registry)
{
    // Comes first, so the previous module is gone even when the new one fails to load.
    unload();
    auto* stage = Stage::current();
    const auto* entry = registry.find(stem);
    if (!stage || !entry) {
        std::cerr << "module " << stem << ": unknown\n";
        return false;
    }
    auto lib = registry.libraryOf(*entry);
    if (!lib) return false;
    module_ = stage->newModuleId();
    stem_ = stem;
    {
        ModuleScope scope(module_);
        content_ = lib->make(entry->mainSymbol);
        if (content_) {
            content_->setName(entry->mainSymbol);
            content_->setPosition(0, 0);
            // Added to the host before start(), so that the first frame already has its parent.
            addChild(content_);
            content_->start();
        }
    }
    if (!content_) {
        unload();
        return false;
    }
    stage->settle();
    return true;
}

void ModuleHost::unload()
{
    auto* stage = Stage::current();
    // Needs the id, so it runs before the id is cleared; 0 means that no module is loaded.
    if (stage && module_) stage->unloadModule(module_);
    if (content_) removeChild(content_.get());
    content_.reset();
    module_ = 0;
    stem_.clear();
    if (stage) stage->settle();
}

}  // namespace rt
