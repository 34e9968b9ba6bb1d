#include "mains_sucre.h"
#include "platform/core/class_registry.h"
#include "quest_tp.h"
#include "tc509.h"

namespace tc509 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TC509>("TC509");
    classes.add<MainMorceauSucre>("mainMorceauSucre");
    classes.add<MainAgitateur22>("mainAgitateur22");
    classes.add<QuestTP>("questTP");
    classes.add<QuestTP2>("questTP2");
}

}  // namespace tc509
