#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../core/harness.h"
#include "kit/kit.h"

// The kit's real artwork, with the symbols of one test on top of it, and a pointer that
// reaches objects through the stage's hit test, as a pupil's does.
struct BancKit {
    Harness h;
    rt::ClassRegistry classes;
    std::shared_ptr<const rt::Library> kitLib;
    std::shared_ptr<const rt::Library> lib;
    std::shared_ptr<rt::Clip> hote;

    // `symboles` is the inside of a "symbols" object; `racine` is put on the stage.
    BancKit(const std::string& symboles, const std::string& racine,
            const std::function<void(rt::ClassRegistry&)>& plus = {})
    {
        kit::registerClasses(classes);
        if (plus) plus(classes);
        auto k = rt::Library::load(std::string(SOURCE_ASSETS) + "/kit", nullptr, classes);
        for (const auto& e : k.errors) ADD_FAILURE() << e;
        kitLib = k.library;
        auto res = rt::Library::fromText(R"({ "symbols": { )" + symboles + " } }", ".", kitLib, classes);
        for (const auto& e : res.errors) ADD_FAILURE() << e;
        lib = res.library;
        hote = h.place<rt::Clip>(lib, racine);
        h.stage.settle();
    }

    template <class T = rt::DisplayObject>
    T* get(const std::string& path) const
    {
        return hote ? dynamic_cast<T*>(hote->child(path).get()) : nullptr;
    }

    rt::Point centre(const std::string& path) const
    {
        auto* o = get(path);
        auto b = o ? o->bounds() : std::nullopt;
        return b ? b->centre() : rt::Point{-1, -1};
    }

    void survoler(const std::string& path) { h.stage.pointerMove(centre(path)); }
    void quitter() { h.stage.pointerMove({799, 1}); }
    void presser(const std::string& path)
    {
        auto p = centre(path);
        h.stage.pointerMove(p);
        h.stage.pointerDown(p);
    }
    void relacher() { h.stage.pointerUp(h.stage.pointer()); }
    void cliquer(const std::string& path)
    {
        presser(path);
        relacher();
    }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) h.stage.tick();
    }
};
