#pragma once

#include <string>
#include <vector>

#include "labs/labs.h"

namespace lab_modules {

// A lab folder's parametres.json read into its Lab (all but the class bindings), with what is
// wrong in it as "file:line: what is wrong". A record with any problem is not used.
struct Lecture {
    Lab lab;
    std::vector<std::string> problemes;
};

Lecture lireParametres(const std::string& texte, const std::string& fichier);

}  // namespace lab_modules
