#pragma once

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

// Registers the launcher, kit and lab classes and modules once, and finds the artwork.
void setUpRegistries(const std::string& programDir);
