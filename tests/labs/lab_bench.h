#pragma once

#include <memory>

#include "kit/kit.h"
#include "labs/labs.h"
#include "platform/core/module.h"
#include "platform/core/stage.h"

// A headless stage with every lab registered and a module host on it.
struct LabBench {
    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Stage stage{rt::Services{&text, &sound, &system}};
    rt::ModuleRegistry registry;
    std::shared_ptr<rt::ModuleHost> host = std::make_shared<rt::ModuleHost>();

    LabBench()
    {
        registry.setAssetsRoot(SOURCE_ASSETS);
        kit::registerClasses(rt::ClassRegistry::global());
        lab_modules::registerModules(registry);
        stage.addChild(host);
    }
};
