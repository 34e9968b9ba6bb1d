#include "labs/labs.h"
#include "molecule.h"
#include "questions.h"
#include "sonar.h"
#include "tp410.h"

namespace lab_modules {

void bindTP410(rt::ClassRegistry& classes)
{
    classes.add<tp410::TP410>("TP410");
    classes.add<tp410::BulleClp>("BulleClp");
    classes.add<tp410::OrdiTablette>("ordiTablette1");
    classes.add<tp410::BruitTonerre>("bruitTonerre");
    classes.add<tp410::QestionsTP1>("qestionsTP1");
    classes.add<tp410::QestionsTP5>("qestionsTP5");
    classes.add<tp410::EtiquetteDrop>("etiquetteDrop");
    classes.add<tp410::QuestTP4>("quest_TP4");
    classes.add<tp410::AnimSonar>("animSonar");
    classes.add<tp410::AnimSonar1>("animSonar1");
    classes.add<tp410::Courbe3>("courbe3");
}

}  // namespace lab_modules
