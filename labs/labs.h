#pragma once

#include <string>
#include <vector>

#include "kit/lab_params.h"
#include "platform/core/module.h"

namespace lab_modules {

// What a lab folder (labs/<stem>/register.cpp) tells the program about itself. The folder
// names the stem; the record's code names the main clip.
struct Lab {
    kit::LabParams parametres;
    void (*bind)(rt::ClassRegistry&) = nullptr;  // the classes its artwork links to
    std::string sujet;                           // the catalogue's topic button that opens it
    std::string chargeur;                        // that button's loading handler
};

// One lab the build found: its folder and the function of its register.cpp.
struct Folder {
    const char* stem;
    Lab (*lab)();
};

// Every folder of labs/, written by the build (labs/CMakeLists.txt).
const std::vector<Folder>& folders();

// Each lab's module by stem and its parameter record. A lab whose artwork is not there fails
// to load like a missing module: the host stays empty.
void registerModules(rt::ModuleRegistry& modules);

}  // namespace lab_modules
