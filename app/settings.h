#pragma once

#include <iosfwd>
#include <string>

#include "launcher/launcher.h"

// Where the settings live: the school's file, set once for the machine, and each user's own.
// What the school's file holds, a user's own file cannot replace.
struct SettingsPaths {
    std::string user;    // ~/.config/paillasse/paillasse.conf (the user's configuration folder)
    std::string system;  // paillasse/paillasse.conf in the first system configuration folder
                         // ($XDG_CONFIG_DIRS, /etc/xdg) that holds one, else in the first
};
SettingsPaths settingsPaths();

launcher::Settings readSettings();
// The same from `paths`. What a teacher needs to know (a file that cannot be used, a host
// or a password record that is refused) goes to `err`, once per reading.
launcher::Settings readSettingsFrom(const SettingsPaths& paths, std::ostream& err);

// Reads the password from standard input and stores its hashed record, in the school's
// file (`system`, for root only) or in the user's own; returns the exit code.
int setTeacherPassword(bool system);
// The same into the file `system` chooses from `paths`, keeping every other line of it.
int storeTeacherPassword(const SettingsPaths& paths, bool system, std::istream& in, std::ostream& out,
                         std::ostream& err);
