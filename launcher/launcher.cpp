#include "launcher.h"

#include <filesystem>
#include <iostream>
#include <map>

#include "avertissement_proff.h"
#include "bouton_survol.h"
#include "bouton_titre.h"
#include "bt.h"
#include "lanceur_tp.h"

namespace launcher {

namespace {
constexpr const char* kSymbolePrincipal = "lanceurTP";

// The library makes lanceurTP on its own, inside start(): this is how the settings reach it.
Settings& reglagesDuDemarrage()
{
    static Settings s;
    return s;
}

// Read once per process (the scenario runner starts the program once per file): a library is
// never changed once loaded, so every start can share it. One that failed is read again.
rt::Library::LoadResult launcherArtwork(const std::filesystem::path& folder)
{
    static std::map<std::filesystem::path, std::shared_ptr<const rt::Library>> read;
    if (auto it = read.find(folder); it != read.end()) return {it->second, {}};
    auto loaded = rt::Library::load(folder);
    if (loaded.library) read[folder] = loaded.library;
    return loaded;
}
}  // namespace

void registerClasses(rt::ClassRegistry& classes)
{
    classes.add(kSymbolePrincipal, [] { return std::make_shared<lanceurTP>(reglagesDuDemarrage()); });
    classes.add<avertissementProff>("avertissementProff");
    classes.add<Bt>("Bt");
    classes.add<bt_Fermer>("bt_Fermer");
    classes.add<bt_Initialiser3>("bt_Initialiser3");
    classes.add<bt_LampeRetour>("bt_LampeRetour");
    classes.add<bt_Lampe>("bt_Lampe");
    classes.add<bt_TP>("bt_TP");
    classes.add<bt_TubeEssais>("bt_TubeEssais");
}

std::shared_ptr<rt::Clip> start(rt::Stage& stage, const Settings& settings)
{
    auto& modules = rt::ModuleRegistry::global();
    const auto folder = modules.assetsRoot() / "launcher";
    // Its own artwork only: the kit is read when a lab opens.
    auto loaded = launcherArtwork(folder);
    for (const auto& e : loaded.errors) std::cerr << e << "\n";
    if (!loaded.library) {
        std::cerr << "launcher: the artwork in " << folder.string() << " cannot be used\n";
        return nullptr;
    }
    if (!loaded.library->find(kSymbolePrincipal)) {
        std::cerr << "launcher: " << folder.string() << ": no symbol '" << kSymbolePrincipal << "'\n";
        return nullptr;
    }
    reglagesDuDemarrage() = settings;
    auto clip = loaded.library->create<lanceurTP>(kSymbolePrincipal);
    reglagesDuDemarrage() = {};
    if (!clip) {
        std::cerr << "launcher: " << folder.string() << ": symbol '" << kSymbolePrincipal
                  << "' is not linked to the class lanceurTP\n";
        return nullptr;
    }
    clip->setName(kSymbolePrincipal);
    stage.addChild(clip);
    return clip;
}

rt::ModuleHost* currentHost(rt::Clip& launcherClip)
{
    auto* lanceur = dynamic_cast<lanceurTP*>(&launcherClip);
    return lanceur ? lanceur->monChargeur() : nullptr;
}

bool openTopic(rt::Clip& launcherClip, const std::string& stem)
{
    auto* lanceur = dynamic_cast<lanceurTP*>(&launcherClip);
    return lanceur && lanceur->chargerModule(stem);
}

}  // namespace launcher
