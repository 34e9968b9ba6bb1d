#pragma once

#include <string>

#include "launcher/launcher.h"

// The installed settings: ~/.config/paillasse/paillasse.conf (the user's configuration
// folder), with the teacher password as a salted hash and the web site's host.
std::string settingsFilePath();
launcher::Settings readSettings();

// Reads the password from standard input and stores its salted hash; returns the exit code.
int setTeacherPassword();
