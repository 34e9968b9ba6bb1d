#pragma once

#include <string>
#include <vector>

#include "kit/lab_params.h"
#include "platform/core/module.h"

namespace lab_modules {

// What a lab folder tells the program about itself: its parametres.json gives the record and
// the catalogue topic, its register.cpp the classes. The folder names the stem; the record's
// code names the main clip.
struct Lab {
    kit::LabParams parametres;
    void (*bind)(rt::ClassRegistry&) = nullptr;  // the classes its artwork links to
    std::string sujet;                           // the catalogue's topic button that opens it
    std::string chargeur;                        // that button's loading handler
};

// One lab the build found: its folder, the function of its register.cpp and its record's text.
struct Folder {
    const char* stem;
    void (*lier)(rt::ClassRegistry&);
    const char* parametres;
};

// Every folder of labs/, written by the build (labs/CMakeLists.txt).
const std::vector<Folder>& folders();

// The labs whose records read, read once. A record with a problem is said on standard error,
// each problem as "labs/<stem>/parametres.json:line: what is wrong", and its lab left out.
const std::vector<Lab>& labs();

// Each lab's module by stem and its parameter record. A lab whose artwork is not there fails
// to load like a missing module: the host stays empty.
void registerModules(rt::ModuleRegistry& modules);

}  // namespace lab_modules
