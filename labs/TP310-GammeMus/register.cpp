/*
 * Binds the symbol names used by the artwork to the C++ classes that drive them.
 */
#include "acquisition.h"
#include "feuilles.h"
#include "piano.h"
#include "platform/core/class_registry.h"
#include "tons.h"
#include "tp310.h"

namespace tp310 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TP310>("TP310");
    classes.add<PianoVirtuel>("pianoVirtuel");
    classes.add<AcquisAudio>("acquisAudio");
    classes.add<CourbesMask>("courbesMask");
    // Three sheets share one class, so a change to FeuilleFrequences affects all of them. Each
    // string must match its artwork symbol exactly.
    for (const char* feuille : {"questionTP2", "questionTP3", "questionTP6"})
        classes.add<FeuilleFrequences>(feuille);
    classes.add<QuestionTP5>("questionTP5");
    classes.add<QuestionTP8>("questionTP8");
    classes.add<ExplicTon1>("ExplicTon1");
    classes.add<ExplicTon2>("ExplicTon2");
}

}  // namespace tp310
