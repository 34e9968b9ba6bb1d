#include "panneaux.h"
#include "platform/core/class_registry.h"
#include "tc504.h"

namespace tc504 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TC504>("TC504");
    classes.add<QuestMethod>("QuestMethod");
    classes.add<GraphicMeth1>("graphicMeth1");
    classes.add<QuestMeth>("questMeth");
    classes.add<Tablette>("tablette");
    classes.add<BecherTubeSonde>("becherTubeSonde");
    classes.add<QuestTP>("questTP");
}

}  // namespace tc504
