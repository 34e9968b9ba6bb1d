#pragma once

#include <memory>
#include <string>

#include "kit/kit.h"
#include "labs/labs.h"
#include "platform/core/library.h"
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

// A lab's artwork as the module host reads it, the kit's lending the shared symbols.
inline std::shared_ptr<const rt::Library> artworkDuLab(const std::string& stem)
{
    kit::registerClasses(rt::ClassRegistry::global());
    for (const auto& lab : lab_modules::labs())
        if (lab.parametres.stem == stem) lab.bind(rt::ClassRegistry::global());
    auto kitLib = rt::Library::load(std::string(SOURCE_ASSETS) + "/kit");
    if (!kitLib.library) return nullptr;
    return rt::Library::load(std::string(SOURCE_ASSETS) + "/" + stem, kitLib.library).library;
}
