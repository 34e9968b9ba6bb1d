/*
 * Turns the folders the build found into the list of usable labs, read and checked on the first
 * call of labs(), then registers each one's module and parameter record.
 */
#include "labs.h"

#include <iostream>

#include "lecture_parametres.h"

namespace lab_modules {

const std::vector<Lab>& labs()
{
    static const std::vector<Lab> all = [] {
        std::vector<Lab> v;
        for (const Folder& f : folders()) {
            Lecture l = lireParametres(f.parametres, "labs/" + std::string(f.stem) + "/parametres.json");
            for (const auto& p : l.problemes) std::cerr << p << '\n';
            // Skipping here keeps a partly read record out of both registries.
            if (!l.problemes.empty()) continue;
            l.lab.parametres.stem = f.stem;
            l.lab.bind = f.lier;
            v.push_back(std::move(l.lab));
        }
        return v;
    }();
    return all;
}

void registerModules(rt::ModuleRegistry& modules)
{
    for (const Lab& lab : labs()) {
        const auto& p = lab.parametres;
        modules.add({p.stem, p.code, p.stem, lab.bind});
        kit::addLabParams(p);
    }
}

}  // namespace lab_modules
