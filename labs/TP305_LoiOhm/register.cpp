#include "drag_mes_electriques.h"
#include "instruments.h"
#include "labs/labs.h"
#include "questions.h"
#include "tp305.h"

namespace lab_modules {

void bindTP305(rt::ClassRegistry& classes)
{
    classes.add<tp305::TP305>("TP305");
    classes.add<tp305::Gene12Positions>("Gene12Positions");
    classes.add<tp305::Multi10bt>("multi10bt");
    classes.add<tp305::QuestImg03>("questImg03");
    classes.add<tp305::QuestImg11>("questImg11");
    classes.add<tp305::QuestImg12>("questImg12");
    classes.add<tp305::DragMesElectriques>("dragMesElectriques");
}

}  // namespace lab_modules
