#include "labs/labs.h"

#include "classes.h"
#include "feuille.h"
#include "modeles.h"
#include "tc310.h"

namespace lab_modules {

void bindTC310(rt::ClassRegistry& classes)
{
    classes.add<tc310::TC310>("TC310");
    classes.add<tc310::AnimUnique>("animUnique");
    classes.add<tc310::TubeVide>("TubeVide");
    classes.add<tc310::LiquidTubBleu>("liquidTubBleu");
    classes.add<tc310::Flacon>("flacon");
    classes.add<tc310::PHmet>("pHmet");
    classes.add<tc310::RecIons>("recIons");
    classes.add<tc310::QuestTP2>("questTP2");
    classes.add<tc310::DragMoleculesTP>("dragMoleculesTP");
}

}  // namespace lab_modules
