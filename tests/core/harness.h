#pragma once

#include <memory>
#include <string>

#include "platform/core/library.h"
#include "platform/core/stage.h"

// A headless stage with deterministic services, and a library made from JSON text.
struct Harness {
    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Stage stage{rt::Services{&text, &sound, &system}};

    std::shared_ptr<const rt::Library> library(const std::string& json, const rt::ClassRegistry& classes)
    {
        auto res = rt::Library::fromText(json, ".", nullptr, classes);
        for (const auto& e : res.errors) ADD_FAILURE() << e;
        return res.library;
    }

    // Creates `symbol` and puts it on the stage.
    template <class T = rt::Clip>
    std::shared_ptr<T> place(const std::shared_ptr<const rt::Library>& lib, const std::string& symbol)
    {
        auto c = lib ? lib->create(symbol) : nullptr;
        if (c) stage.addChild(c);
        return std::dynamic_pointer_cast<T>(c);
    }

    void click(double x, double y)
    {
        stage.pointerMove({x, y});
        stage.pointerDown({x, y});
        stage.pointerUp({x, y});
    }
};
