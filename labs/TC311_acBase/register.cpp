#include "burette.h"
#include "graphique.h"
#include "labs/labs.h"
#include "main_deplacement.h"
#include "questions.h"
#include "tc311.h"

namespace lab_modules {

void bindTC311(rt::ClassRegistry& classes)
{
    classes.add<tc311::TC311>("TC311");
    classes.add<tc311::MainEnDeplacement>("mainEnDeplacement");
    classes.add<tc311::Burette200>("burette200");
    classes.add<tc311::PointsAPlacer1>("pointsAPlacer1");
    classes.add<tc311::QuestTP2>("questTP2");
    classes.add<tc311::Explication1>("Explication1");
    classes.add<tc311::Explication2>("Explication2");
}

}  // namespace lab_modules
