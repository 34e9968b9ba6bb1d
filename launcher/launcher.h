#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/clip.h"
#include "platform/core/library.h"
#include "platform/core/module.h"
#include "platform/core/stage.h"

namespace launcher {

// What the installation decides: the "Quitter" button, the teacher password (as a hashed
// record, never in the clear) and the host of the web site for the teacher links.
struct Settings {
    bool osWindows = false;
    std::string passwordRecord;  // empty: no password is set
    std::string host;
};

// Exactly three letters a to z.
bool isValidPassword(std::string_view pw);
// The password hashed by the system's strongest method with a fresh random salt; empty when
// the password is not valid.
std::string makePasswordRecord(std::string_view pw);
// A record of the system's password hashing, or of the older "salt$" + 64 lower-case hex
// digits of SHA-256(salt + password), still read until the password is stored again.
bool isValidPasswordRecord(std::string_view record);
// False for an empty or malformed record, and for any typed text that is not a valid password.
bool passwordMatches(const std::string& record, std::string_view typed);
// Letters, digits, "." and "-" in dot-separated labels, then an optional ":port"; never an
// IP address, in whatever form a browser would read one.
bool isValidHost(std::string_view host);

// lanceurTP, the teacher panel and the launcher's button kinds.
void registerClasses(rt::ClassRegistry& classes);

// Makes the topic of that catalogue button open the module of that stem, under that name of
// its loading handler ("charger_TP305"); before start. False when no topic has that button.
bool offerModule(std::string button, std::string handler, std::string stem);

// Loads the launcher's artwork, creates `lanceurTP` on its start screen and adds it to the
// stage. Null, with the reasons on standard error, when the artwork cannot be used.
std::shared_ptr<rt::Clip> start(rt::Stage& stage, const Settings& settings);

// The module host of the launcher's current start; null for a clip that is not the launcher.
rt::ModuleHost* currentHost(rt::Clip& launcherClip);
// As if the pupil had chosen the topic of that stem in the catalogue: the host screen
// shows and the module loads into the host. False when it did not load.
bool openTopic(rt::Clip& launcherClip, const std::string& stem);

}  // namespace launcher
