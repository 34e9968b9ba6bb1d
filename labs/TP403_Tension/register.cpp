/*
 * Ties the symbol names used by the artwork to the C++ classes that drive them. Each name is a
 * plain string, so a change on one side has to be made on the other.
 */
#include "conducteur.h"
#include "convertisseur.h"
#include "drag_dipoles.h"
#include "drag_mes_elec.h"
#include "multimet_boutons.h"
#include "platform/core/class_registry.h"
#include "questions_tp5.h"
#include "tp403.h"
#include "zone_tactile.h"

namespace tp403 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    classes.add<TP403>("TP403");
    classes.add<MultimetBoutons>("multimetBoutons");
    classes.add<CourbeDynamiqueNoire>("courbeDynamiqueNoire");
    classes.add<CourbeDynamiqueRouge>("courbeDynamiqueRouge");
    classes.add<ZoneTactileTexte>("zoneTactiletexte");
    // The spelling and letter case of these names count: `qestionsTP5` here, and a capital C in
    // `ConvertisseurVolts0` but not in `convertisseurVolts`.
    classes.add<QestionsTP5>("qestionsTP5");
    classes.add<DragMesElec>("dragMesElec");
    classes.add<DragDipoles>("dragDipoles");
    classes.add<BtColonne>("bt");
    classes.add<ConvertisseurVolts0>("ConvertisseurVolts0");
    classes.add<ConvertisseurVolts>("convertisseurVolts");
}

}  // namespace tp403
