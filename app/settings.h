#pragma once

#include <iosfwd>
#include <string>

#include "launcher/launcher.h"

// The installed settings: ~/.config/paillasse/paillasse.conf (the user's configuration
// folder), with the teacher password as a salted hash and the web site's host.
std::string settingsFilePath();
launcher::Settings readSettings();
// The same from `path`. What a teacher needs to know (a file that cannot be used, a host
// or a password record that is refused) goes to `err`, once per reading.
launcher::Settings readSettingsFrom(const std::string& path, std::ostream& err);

// Reads the password from standard input and stores its salted hash; returns the exit code.
int setTeacherPassword();
// The same into `path`, keeping every other line of it.
int storeTeacherPassword(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err);
