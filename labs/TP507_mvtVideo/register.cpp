/*
 * Links the lab's classes to the symbol names used by the artwork, so that the registry can find
 * the class behind a symbol.
 */
#include "exemples.h"
#include "filmage.h"
#include "platform/core/class_registry.h"
#include "questions.h"
#include "tablettes_tp.h"
#include "tp507.h"
#include "visite.h"

namespace tp507 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TP507>("TP507");
    // The string must match the artwork's symbol, odd spelling included; renaming the class does
    // not change it.
    classes.add<QestionsTP1>("qestionsTP1");
    classes.add<OrdiTabletteTP1>("ordiTabletteTP1");
    classes.add<OrdiTabletteTP2>("ordiTabletteTP2");
    classes.add<OrdiTabletteTP3>("ordiTabletteTP3");
    classes.add<OrdiTabletteTP4>("ordiTabletteTP4");
    classes.add<Canon2>("canon2");
    classes.add<RegleM1>("regleM1");
    classes.add<OrdiTablette1>("ordiTablette1");
    classes.add<OrdiTablette2>("ordiTablette2");
    classes.add<Horloge>("horloge");
    classes.add<ScootRoulAcc>("scootRoulAcc");
}

}  // namespace tp507
