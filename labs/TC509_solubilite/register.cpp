#include "labs/labs.h"
#include "mains_sucre.h"
#include "quest_tp.h"
#include "tc509.h"

namespace lab_modules {

void bindTC509(rt::ClassRegistry& classes)
{
    classes.add<tc509::TC509>("TC509");
    classes.add<tc509::MainMorceauSucre>("mainMorceauSucre");
    classes.add<tc509::MainAgitateur22>("mainAgitateur22");
    classes.add<tc509::QuestTP>("questTP");
    classes.add<tc509::QuestTP2>("questTP2");
}

}  // namespace lab_modules
