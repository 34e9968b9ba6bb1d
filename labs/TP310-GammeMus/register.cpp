#include "acquisition.h"
#include "feuilles.h"
#include "labs/labs.h"
#include "piano.h"
#include "tons.h"
#include "tp310.h"

namespace lab_modules {

void bindTP310(rt::ClassRegistry& classes)
{
    classes.add<tp310::TP310>("TP310");
    classes.add<tp310::PianoVirtuel>("pianoVirtuel");
    classes.add<tp310::AcquisAudio>("acquisAudio");
    classes.add<tp310::CourbesMask>("courbesMask");
    for (const char* feuille : {"questionTP2", "questionTP3", "questionTP6"})
        classes.add<tp310::FeuilleFrequences>(feuille);
    classes.add<tp310::QuestionTP5>("questionTP5");
    classes.add<tp310::QuestionTP8>("questionTP8");
    classes.add<tp310::ExplicTon1>("ExplicTon1");
    classes.add<tp310::ExplicTon2>("ExplicTon2");
}

}  // namespace lab_modules
