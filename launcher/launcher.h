#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/clip.h"
#include "platform/core/library.h"
#include "platform/core/module.h"
#include "platform/core/stage.h"

namespace launcher {

// What the installation decides: the "Quitter" button, the teacher password (as a salted
// record, never in the clear) and the host of the web site for the teacher links.
struct Settings {
    bool osWindows = false;
    std::string passwordRecord;  // "salt$sha256hex(salt+password)"
    std::string host;
};

// Exactly three letters a to z.
bool isValidPassword(std::string_view pw);
// "salt$sha256hex(salt+password)"; empty when the password is not valid or the salt is
// empty or holds a "$".
std::string makePasswordRecord(std::string_view pw, std::string_view salt);
// A non-empty salt without "$", a "$" and 64 lower-case hexadecimal digits.
bool isValidPasswordRecord(std::string_view record);
// False for an empty or malformed record, and for any typed text that is not a valid password.
bool passwordMatches(const std::string& record, std::string_view typed);
// Letters, digits, "." and "-" in dot-separated labels, then an optional ":port".
bool isValidHost(std::string_view host);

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
