#include "ani_proportion.h"
#include "balance.h"
#include "labs/labs.h"
#include "quest_tp2.h"
#include "tc404.h"

namespace lab_modules {

void bindTC404(rt::ClassRegistry& classes)
{
    classes.add<tc404::TC404>("TC404");
    classes.add<tc404::Balance>("balance");
    classes.add<tc404::QuestTP2>("questTP2");
    classes.add<tc404::AniProportion>("aniProportion");
}

}  // namespace lab_modules
