#include "ani_proportion.h"
#include "balance.h"
#include "platform/core/class_registry.h"
#include "quest_tp2.h"
#include "tc404.h"

namespace tc404 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TC404>("TC404");
    classes.add<Balance>("balance");
    classes.add<QuestTP2>("questTP2");
    classes.add<AniProportion>("aniProportion");
}

}  // namespace tc404
