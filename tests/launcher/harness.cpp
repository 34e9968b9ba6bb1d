/*
 * Runs the real launcher on a headless stage and turns test calls into pointer events on it. The
 * constructor fills the process-wide registries first, then builds the stage over the fixture's
 * own text, sound and system services and starts the launcher there. Paths are looked up under the
 * launcher clip; over, click, press and release aim through centre(), so a missing or empty target
 * records a failure instead of crashing.
 */
#include "harness.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/module.h"

void prepareRegistries()
{
    // The registries are global to the process, so one filling serves every test. The flag goes up
    // before the work, so a filling that stops half way is not tried again.
    static bool done = false;
    if (done) return;
    done = true;
    auto& modules = rt::ModuleRegistry::global();
    modules.setAssetsRoot(SOURCE_ASSETS);
    // The kit's widgets are not linked here, and the launcher uses none of them.
    modules.setKitFolder("no-kit-in-launcher-tests");
    launcher::registerClasses(rt::ClassRegistry::global());
    // The topics the labs offer, as the program hands them over from each lab's record (the
    // labs are not linked here).
    std::size_t offered = 0;
    for (const auto& folder : std::filesystem::directory_iterator(SOURCE_LABS)) {
        std::ifstream in(folder.path() / "parametres.json");
        if (!in) continue;
        const auto record = nlohmann::json::parse(in);
        const std::string stem = folder.path().filename().string();
        if (!launcher::offerModule(record.at("sujet"), record.at("chargeur"), stem)) ADD_FAILURE() << stem;
        ++offered;
    }
    if (offered == 0) ADD_FAILURE() << "no lab record in " << SOURCE_LABS;
}

LauncherHarness::LauncherHarness(const launcher::Settings& settings)
{
    prepareRegistries();
    stage_ = std::make_unique<rt::Stage>(rt::Services{&text_, &sound_, &system_});
    lanceur_ = launcher::start(*stage_, settings);
    if (!lanceur_) {
        ADD_FAILURE() << "the launcher did not start";
        // An empty clip keeps the other methods callable: the failure is recorded, but the test
        // body still runs after the constructor.
        lanceur_ = std::make_shared<rt::Clip>();
    }
    stage_->settle();
}

LauncherHarness::~LauncherHarness()
{
    // The module goes while the stage and its services still exist, then the launcher clip, then
    // the stage.
    if (auto* h = host()) h->unload();
    lanceur_.reset();
    stage_.reset();
}

rt::DisplayObject* LauncherHarness::find(const std::string& path) { return lanceur_->child(path).get(); }

rt::Clip* LauncherHarness::clip(const std::string& path) { return dynamic_cast<rt::Clip*>(find(path)); }

std::string LauncherHarness::text(const std::string& path)
{
    auto* t = dynamic_cast<rt::TextField*>(find(path));
    return t ? t->text() : "<no field " + path + ">";
}

rt::Point LauncherHarness::centre(const std::string& path)
{
    auto* o = find(path);
    if (!o) {
        ADD_FAILURE() << "no object " << path;
        return {-1, -1};
    }
    auto b = o->bounds(nullptr);
    if (!b) {
        ADD_FAILURE() << path << " shows nothing";
        return {-1, -1};
    }
    return b->centre();
}

void LauncherHarness::over(const std::string& path) { stage_->pointerMove(centre(path)); }

void LauncherHarness::click(const std::string& path)
{
    // Measured once: hovering can change the target's size, and the press and release must share
    // one point.
    rt::Point p = centre(path);
    stage_->pointerMove(p);
    stage_->pointerDown(p);
    stage_->pointerUp(p);
}

void LauncherHarness::press(const std::string& path)
{
    rt::Point p = centre(path);
    stage_->pointerMove(p);
    stage_->pointerDown(p);
}

// Measures again, so the point follows whatever the press did to the object's bounds.
void LauncherHarness::release(const std::string& path) { stage_->pointerUp(centre(path)); }

void LauncherHarness::away() { stage_->pointerMove({400, 599}); }
