#include "burette.h"
#include "graphique.h"
#include "main_deplacement.h"
#include "platform/core/class_registry.h"
#include "questions.h"
#include "tc311.h"

namespace tc311 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TC311>("TC311");
    classes.add<MainEnDeplacement>("mainEnDeplacement");
    classes.add<Burette200>("burette200");
    classes.add<PointsAPlacer1>("pointsAPlacer1");
    classes.add<QuestTP2>("questTP2");
    classes.add<Explication1>("Explication1");
    classes.add<Explication2>("Explication2");
}

}  // namespace tc311
