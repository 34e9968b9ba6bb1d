#include "labs.h"

namespace lab_modules {

void registerModules(rt::ModuleRegistry& modules)
{
    struct Lab {
        const char* stem;
        const char* mainClip;
        void (*bind)(rt::ClassRegistry&);
    };
    static const Lab all[] = {
        {"TC310-metAcid", "TC310", bindTC310},  {"TC311_acBase", "TC311", bindTC311},
        {"TC404_relMassVol", "TC404", bindTC404}, {"TC406_equaBilan", "TC406", bindTC406},
        {"TC504_changEtat", "TC504", bindTC504},  {"TC509_solubilite", "TC509", bindTC509},
        {"TP305_LoiOhm", "TP305", bindTP305},     {"TP310-GammeMus", "TP310", bindTP310},
        {"TP403_Tension", "TP403", bindTP403},  {"TP410_SonDistance", "TP410", bindTP410},
        {"TP505_Interrupteurs", "TP505", bindTP505}, {"TP507_mvtVideo", "TP507", bindTP507},
    };
    for (const auto& lab : all) modules.add({lab.stem, lab.mainClip, lab.stem, lab.bind});
}

}  // namespace lab_modules
