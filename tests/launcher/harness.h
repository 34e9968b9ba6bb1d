#pragma once

#include <memory>
#include <string>

#include "launcher/launcher.h"
#include "platform/core/services.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"

// The launcher on a headless stage, from the artwork of the source tree, driven as a
// pointer would drive it.
class LauncherHarness {
public:
    explicit LauncherHarness(const launcher::Settings& settings = {});
    ~LauncherHarness();

    rt::Stage& stage() { return *stage_; }
    rt::Clip& lanceur() { return *lanceur_; }
    rt::RecordingSystem& system() { return system_; }
    rt::ModuleHost* host() { return launcher::currentHost(*lanceur_); }

    // Objects under lanceurTP, by dotted path; null when missing.
    rt::DisplayObject* find(const std::string& path);
    rt::Clip* clip(const std::string& path);
    std::string text(const std::string& path);
    int frame() { return lanceur_->currentFrame(); }

    // The pointer at the centre of the object's visible bounds.
    void over(const std::string& path);
    void click(const std::string& path);
    void press(const std::string& path);
    void release(const std::string& path);
    void away();  // to a corner where nothing of the launcher takes the pointer

private:
    rt::Point centre(const std::string& path);

    rt::FixedTextMeasurer text_;
    rt::SilentSoundPlayer sound_;
    rt::RecordingSystem system_;
    std::unique_ptr<rt::Stage> stage_;
    std::shared_ptr<rt::Clip> lanceur_;
};

// Registers the launcher's classes once and points the registry at the source artwork.
void prepareRegistries();
