/*
 * Ties the symbol names used by the artwork to the classes that drive them. The strings are lookup
 * keys, and several differ from the class name, as `ordiTablette1` does for OrdiTablette, so
 * renaming a class must leave its string alone.
 */
#include "molecule.h"
#include "platform/core/class_registry.h"
#include "questions.h"
#include "sonar.h"
#include "tp410.h"

namespace tp410 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TP410>("TP410");
    classes.add<BulleClp>("BulleClp");
    classes.add<OrdiTablette>("ordiTablette1");
    classes.add<BruitTonerre>("bruitTonerre");
    classes.add<QestionsTP1>("qestionsTP1");
    classes.add<QestionsTP5>("qestionsTP5");
    classes.add<EtiquetteDrop>("etiquetteDrop");
    classes.add<QuestTP4>("quest_TP4");
    classes.add<AnimSonar>("animSonar");
    classes.add<AnimSonar1>("animSonar1");
    classes.add<Courbe3>("courbe3");
}

}  // namespace tp410
