#include "harness.h"

#include <gtest/gtest.h>

#include "platform/core/module.h"

void prepareRegistries()
{
    static bool done = false;
    if (done) return;
    done = true;
    auto& modules = rt::ModuleRegistry::global();
    modules.setAssetsRoot(SOURCE_ASSETS);
    // The kit's widgets are not linked here, and the launcher uses none of them.
    modules.setKitFolder("no-kit-in-launcher-tests");
    launcher::registerClasses(rt::ClassRegistry::global());
    // The topics the labs offer, as the program hands them over (the labs are not linked here).
    const char* const offered[][2] = {
        {"bt_ItemP505", "TP505_Interrupteurs"}, {"bt_ItemP507", "TP507_mvtVideo"},
        {"bt_ItemP403", "TP403_Tension"},       {"bt_ItemP410", "TP410_SonDistance"},
        {"bt_ItemP305", "TP305_LoiOhm"},        {"bt_ItemP310", "TP310-GammeMus"},
        {"bt_ItemC504", "TC504_changEtat"},     {"bt_ItemC509", "TC509_solubilite"},
        {"bt_ItemC404", "TC404_relMassVol"},    {"bt_ItemC406", "TC406_equaBilan"},
        {"bt_ItemC310", "TC310-metAcid"},       {"bt_ItemC311", "TC311_acBase"},
    };
    for (const auto& [button, stem] : offered)
        if (!launcher::offerModule(button, std::string("charger_") + stem, stem)) ADD_FAILURE() << button;
}

LauncherHarness::LauncherHarness(const launcher::Settings& settings)
{
    prepareRegistries();
    stage_ = std::make_unique<rt::Stage>(rt::Services{&text_, &sound_, &system_});
    lanceur_ = launcher::start(*stage_, settings);
    if (!lanceur_) {
        ADD_FAILURE() << "the launcher did not start";
        lanceur_ = std::make_shared<rt::Clip>();
    }
    stage_->settle();
}

LauncherHarness::~LauncherHarness()
{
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

void LauncherHarness::release(const std::string& path) { stage_->pointerUp(centre(path)); }

void LauncherHarness::away() { stage_->pointerMove({400, 599}); }
