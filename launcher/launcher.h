#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "password.h"
#include "platform/core/clip.h"
#include "platform/core/library.h"
#include "platform/core/module.h"
#include "platform/core/stage.h"
#include "settings.h"
#include "site.h"

namespace launcher {

// lanceurTP, the teacher panel and the launcher's button kinds.
void registerClasses(rt::ClassRegistry& classes);

// Loads the launcher's artwork, creates `lanceurTP` on its start screen and adds it to the
// stage. Null, with the reasons on standard error, when the artwork cannot be used.
std::shared_ptr<rt::Clip> start(rt::Stage& stage, const Settings& settings);

// The module host of the launcher's current start; null for a clip that is not the launcher.
rt::ModuleHost* currentHost(rt::Clip& launcherClip);
// As if the pupil had chosen the topic of that stem in the catalogue: the host screen
// shows and the module loads into the host. False when it did not load.
bool openTopic(rt::Clip& launcherClip, const std::string& stem);

}  // namespace launcher
