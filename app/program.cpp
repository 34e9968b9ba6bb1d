#include "program.h"

#include <filesystem>

#include "kit/kit.h"
#include "labs/labs.h"

#ifndef PAILLASSE_SOURCE_ASSETS
#define PAILLASSE_SOURCE_ASSETS ""
#endif

void setUpRegistries(const std::string& programDir)
{
    static bool done = false;
    if (done) return;
    done = true;
    namespace fs = std::filesystem;
    // Next to an installed program first, then the source tree of a development build.
    fs::path installed = fs::path(programDir) / ".." / "share" / "paillasse" / "assets";
    fs::path beside = fs::path(programDir) / "assets";
    fs::path root = fs::is_directory(installed) ? installed
                    : fs::is_directory(beside)  ? beside
                                                : fs::path(PAILLASSE_SOURCE_ASSETS);
    auto& modules = rt::ModuleRegistry::global();
    modules.setAssetsRoot(root);
    kit::registerClasses(rt::ClassRegistry::global());
    launcher::registerClasses(rt::ClassRegistry::global());
    lab_modules::registerModules(modules);
}

Program::Program(rt::Services services, const launcher::Settings& settings)
    : stage_(std::make_unique<rt::Stage>(services))
{
    launcher_ = launcher::start(*stage_, settings);
    if (!launcher_) {
        ownHost_ = std::make_shared<rt::ModuleHost>();
        stage_->addChild(ownHost_);
    }
    stage_->settle();
}

Program::~Program()
{
    unloadLab();
    launcher_.reset();
    ownHost_.reset();
    stage_.reset();
}

rt::ModuleHost* Program::host() const
{
    if (ownHost_) return ownHost_.get();
    return launcher_ ? launcher::currentHost(*launcher_) : nullptr;
}

rt::Clip* Program::labClip() const
{
    auto* h = host();
    return h ? h->content() : nullptr;
}

bool Program::open(const std::string& stem)
{
    if (launcher_) return launcher::openTopic(*launcher_, stem);
    return ownHost_->load(stem);
}

void Program::unloadLab()
{
    if (auto* h = host()) h->unload();
}
