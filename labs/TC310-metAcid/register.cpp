#include "classes.h"
#include "feuille.h"
#include "modeles.h"
#include "platform/core/class_registry.h"
#include "tc310.h"

namespace tc310 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TC310>("TC310");
    classes.add<AnimUnique>("animUnique");
    classes.add<TubeVide>("TubeVide");
    classes.add<LiquidTubBleu>("liquidTubBleu");
    classes.add<Flacon>("flacon");
    classes.add<PHmet>("pHmet");
    classes.add<RecIons>("recIons");
    classes.add<QuestTP2>("questTP2");
    classes.add<DragMoleculesTP>("dragMoleculesTP");
}

}  // namespace tc310
