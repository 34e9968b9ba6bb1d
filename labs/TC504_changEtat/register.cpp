#include "labs/labs.h"
#include "panneaux.h"
#include "tc504.h"

namespace lab_modules {

void bindTC504(rt::ClassRegistry& classes)
{
    classes.add<tc504::TC504>("TC504");
    classes.add<tc504::QuestMethod>("QuestMethod");
    classes.add<tc504::GraphicMeth1>("graphicMeth1");
    classes.add<tc504::QuestMeth>("questMeth");
    classes.add<tc504::Tablette>("tablette");
    classes.add<tc504::BecherTubeSonde>("becherTubeSonde");
    classes.add<tc504::QuestTP>("questTP");
}

}  // namespace lab_modules
