#include "labs.h"

namespace lab_modules {

void registerModules(rt::ModuleRegistry& modules)
{
    for (const Folder& f : folders()) {
        Lab lab = f.lab();
        lab.parametres.stem = f.stem;
        modules.add({f.stem, lab.parametres.code, f.stem, lab.bind});
        kit::addLabParams(std::move(lab.parametres));
    }
}

}  // namespace lab_modules
