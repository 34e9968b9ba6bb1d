#include "labs/labs.h"
#include "piano.h"
#include "tp310.h"

namespace lab_modules {

void bindTP310(rt::ClassRegistry& classes)
{
    classes.add<tp310::TP310>("TP310");
    classes.add<tp310::PianoVirtuel>("pianoVirtuel");
}

}  // namespace lab_modules
