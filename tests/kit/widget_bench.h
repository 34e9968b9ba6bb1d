#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/harness.h"
#include "kit/avertissement.h"
#include "kit/kit.h"

// A host clip for the widgets under test: it exposes the members the widgets write
// and records the per-tick updates it is asked to detach.
class HoteEssai : public rt::Clip, public kit::HoteMiseAJour {
public:
    HoteEssai()
    {
        members().expose("ctrl1", &ctrl1);
        members().expose("etape", &etape);
        frameScript(2, [this] { ++entreesImg2; });
    }
    void detacherMiseAJour(const std::string& nom) override { detachees.push_back(nom); }

    bool ctrl1 = false;
    int etape = 0;
    int entreesImg2 = 0;
    std::vector<std::string> detachees;
};

// A stand-in for the navigation bar: the two buttons a warning panel drives.
inline const char* const kBarreEssai = R"("barreEssai": { "placements": [
    { "name": "btVerif", "x": 600, "y": 560, "draw": [ { "rect": [0, 0, 30, 30], "fill": "#2e9d4a" } ] },
    { "name": "btQuestions", "x": 640, "y": 560, "draw": [ { "rect": [0, 0, 30, 30], "fill": "#2e7dd7" } ] } ] })";

// The kit's real artwork behind a host symbol `hote` written for one test.
struct WidgetBench {
    Harness h;
    rt::ClassRegistry classes;
    std::shared_ptr<const rt::Library> kitLib;
    std::shared_ptr<const rt::Library> lib;
    std::shared_ptr<HoteEssai> hote;

    // `hostClass` may name a host of the test's own, which `more` registers.
    explicit WidgetBench(const std::string& hostPlacements, int frames = 1, const std::string& hostClass = "HoteEssai",
                         const std::function<void(rt::ClassRegistry&)>& more = {})
    {
        kit::registerClasses(classes);
        classes.add<HoteEssai>("HoteEssai");
        if (more) more(classes);
        auto k = rt::Library::load(std::string(SOURCE_ASSETS) + "/kit", nullptr, classes);
        for (const auto& e : k.errors) ADD_FAILURE() << e;
        kitLib = k.library;
        std::string json = R"({ "symbols": { "hote": { "class": ")" + hostClass + R"(", "frames": )" +
                           std::to_string(frames) + R"(, "placements": [ )" + hostPlacements + "] }, " + kBarreEssai + " } }";
        auto res = rt::Library::fromText(json, ".", kitLib, classes);
        for (const auto& e : res.errors) ADD_FAILURE() << e;
        lib = res.library;
        hote = h.place<HoteEssai>(lib, "hote");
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

    void over(rt::Point p) { h.stage.pointerMove(p); }
    void press(rt::Point p) { h.stage.pointerDown(p); }
    void release(rt::Point p) { h.stage.pointerUp(p); }
    void click(const std::string& path)
    {
        auto p = centre(path);
        h.click(p.x, p.y);
    }
};
