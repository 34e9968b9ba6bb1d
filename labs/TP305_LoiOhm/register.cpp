#include "drag_mes_electriques.h"
#include "instruments.h"
#include "platform/core/class_registry.h"
#include "questions.h"
#include "tp305.h"

namespace tp305 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TP305>("TP305");
    classes.add<Gene12Positions>("Gene12Positions");
    classes.add<Multi10bt>("multi10bt");
    classes.add<QuestImg03>("questImg03");
    classes.add<QuestImg11>("questImg11");
    classes.add<QuestImg12>("questImg12");
    classes.add<DragMesElectriques>("dragMesElectriques");
}

}  // namespace tp305
