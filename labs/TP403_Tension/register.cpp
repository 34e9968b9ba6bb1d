#include "conducteur.h"
#include "convertisseur.h"
#include "drag_dipoles.h"
#include "drag_mes_elec.h"
#include "labs/labs.h"
#include "multimet_boutons.h"
#include "questions_tp5.h"
#include "tp403.h"
#include "zone_tactile.h"

namespace lab_modules {

void bindTP403(rt::ClassRegistry& classes)
{
    classes.add<tp403::TP403>("TP403");
    classes.add<tp403::MultimetBoutons>("multimetBoutons");
    classes.add<tp403::CourbeDynamiqueNoire>("courbeDynamiqueNoire");
    classes.add<tp403::CourbeDynamiqueRouge>("courbeDynamiqueRouge");
    classes.add<tp403::ZoneTactileTexte>("zoneTactiletexte");
    classes.add<tp403::QestionsTP5>("qestionsTP5");
    classes.add<tp403::DragMesElec>("dragMesElec");
    classes.add<tp403::DragDipoles>("dragDipoles");
    classes.add<tp403::BtColonne>("bt");
    classes.add<tp403::ConvertisseurVolts0>("ConvertisseurVolts0");
    classes.add<tp403::ConvertisseurVolts>("convertisseurVolts");
}

}  // namespace lab_modules
