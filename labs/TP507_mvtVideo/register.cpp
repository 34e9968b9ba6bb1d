#include "exemples.h"
#include "filmage.h"
#include "labs/labs.h"
#include "questions.h"
#include "tablettes_tp.h"
#include "tp507.h"
#include "visite.h"

namespace lab_modules {

void bindTP507(rt::ClassRegistry& classes)
{
    classes.add<tp507::TP507>("TP507");
    classes.add<tp507::QestionsTP1>("qestionsTP1");
    classes.add<tp507::OrdiTabletteTP1>("ordiTabletteTP1");
    classes.add<tp507::OrdiTabletteTP2>("ordiTabletteTP2");
    classes.add<tp507::OrdiTabletteTP3>("ordiTabletteTP3");
    classes.add<tp507::OrdiTabletteTP4>("ordiTabletteTP4");
    classes.add<tp507::Canon2>("canon2");
    classes.add<tp507::RegleM1>("regleM1");
    classes.add<tp507::OrdiTablette1>("ordiTablette1");
    classes.add<tp507::OrdiTablette2>("ordiTablette2");
    classes.add<tp507::Horloge>("horloge");
    classes.add<tp507::ScootRoulAcc>("scootRoulAcc");
}

}  // namespace lab_modules
