#include "program.h"

#include <filesystem>
#include <iostream>

#include "kit/kit.h"
#include "labs/labs.h"
#include "platform/core/text_field.h"

namespace fs = std::filesystem;

namespace {
// Said on the stage when the launcher's artwork cannot be used, in place of a blank screen.
constexpr const char* kSansImages =
    "Les images de Paillasse sont introuvables ou abîmées\u00a0: le programme doit être réinstallé.";

// A program left where the build made it (build/<preset>/app, tests, bench) reads the
// source tree's artwork; any other, installed or copied, reads only what is installed with it.
bool inBuildTree(const fs::path& programDir)
{
    std::error_code ec;
    return fs::weakly_canonical(programDir, ec).parent_path() == fs::weakly_canonical(PAILLASSE_BUILD_DIR, ec);
}

fs::path artworkFolder(const fs::path& programDir)
{
    return inBuildTree(programDir) ? fs::path(PAILLASSE_SOURCE_ASSETS) : programDir / PAILLASSE_INSTALLED_ASSETS;
}
}  // namespace

fs::path programFolder()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

void setUpRegistries(const fs::path& programDir)
{
    static bool done = false;
    if (done) return;
    done = true;
    auto& modules = rt::ModuleRegistry::global();
    modules.setAssetsRoot(artworkFolder(programDir).lexically_normal());
    kit::registerClasses(rt::ClassRegistry::global());
    launcher::registerClasses(rt::ClassRegistry::global());
    lab_modules::registerModules(modules);
    for (const auto& lab : lab_modules::labs()) {
        const std::string& stem = lab.parametres.stem;
        if (!launcher::offerModule(lab.sujet, lab.chargeur, stem))
            std::cerr << "labs/" << stem << "/parametres.json: the catalogue has no topic '" << lab.sujet << "'\n";
    }
}

Program::Program(rt::Services services, const launcher::Settings& settings)
    : stage_(std::make_unique<rt::Stage>(services))
{
    launcher_ = launcher::start(*stage_, settings);
    if (!launcher_) {
        // Under the host, so that a lab opened there is not covered.
        auto notice = std::make_shared<rt::TextField>();
        notice->setBox(600, 120);
        notice->setPosition(100, 240);
        notice->setMultiline(true);
        notice->setWordWrap(true);
        rt::TextStyle style;
        style.size = 22;
        style.align = rt::TextStyle::Align::Centre;
        notice->setStyle(style);
        notice->setText(kSansImages);
        stage_->addChild(notice);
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
