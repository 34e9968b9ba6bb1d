#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "launcher/launcher.h"
#include "platform/core/clip.h"
#include "platform/core/module.h"
#include "platform/core/stage.h"

// One start of the program: a stage with the launcher on it, as the pupil finds it.
class Program {
public:
    Program(rt::Services services, const launcher::Settings& settings);
    ~Program();

    rt::Stage& stage() { return *stage_; }
    // Null when the launcher's artwork could not be used; the stage then says so.
    rt::Clip* launcherClip() const { return launcher_.get(); }
    // The main clip of the loaded lab, if any.
    rt::Clip* labClip() const;
    // As if the pupil had chosen the topic of that stem in the catalogue.
    bool open(const std::string& stem);
    // Unloads the lab, as "Sommaire" does.
    void unloadLab();

private:
    rt::ModuleHost* host() const;

    std::unique_ptr<rt::Stage> stage_;
    std::shared_ptr<rt::Clip> launcher_;
    std::shared_ptr<rt::ModuleHost> ownHost_;  // only when the launcher's artwork is missing
};

// The folder of the running program.
std::filesystem::path programFolder();
// Registers the launcher, kit and lab classes and modules once, with the artwork of a program
// in `programDir`: the source tree's for a program the build left in place, the installed
// artwork for any other.
void setUpRegistries(const std::filesystem::path& programDir);
