#include "conducteur.h"
#include "convertisseur.h"
#include "drag_dipoles.h"
#include "drag_mes_elec.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "multimet_boutons.h"
#include "questions_tp5.h"
#include "tp403.h"
#include "zone_tactile.h"

namespace tp403 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TP403>("TP403");
    classes.add<MultimetBoutons>("multimetBoutons");
    classes.add<CourbeDynamiqueNoire>("courbeDynamiqueNoire");
    classes.add<CourbeDynamiqueRouge>("courbeDynamiqueRouge");
    classes.add<ZoneTactileTexte>("zoneTactiletexte");
    classes.add<QestionsTP5>("qestionsTP5");
    classes.add<DragMesElec>("dragMesElec");
    classes.add<DragDipoles>("dragDipoles");
    classes.add<BtColonne>("bt");
    classes.add<ConvertisseurVolts0>("ConvertisseurVolts0");
    classes.add<ConvertisseurVolts>("convertisseurVolts");
}

kit::LabParams parametres()
{
    using namespace kit;
    return {
        .code = "TP403",
        .lignesIntro = 5,
        .methodes = methodes({{2, "Comment mesurer une tension ?"},
                              {3, "Comment régler un multimètre en voltmètre ?"},
                              {4, "Les unités de tension"}}),
        .boutonsTP = unTP("Mesures de tensions"),
        .nombreDeTP = 10,
        .ecransTP = suiteDe(10, 10),
        .maxima = {2, 2, 2, 2, 3, 3, 3, 3, 3, 3},
        .ecranBilan = 20,
        .formeBilan = FormeBilan::TotalEtNote,
        .retours = retoursStandard(),
        .cablageIndex = kCablageRoutes,
        .cablageTP = kCablageTPQuestions,
        .claviers = {{.instance = "clavier", .variante = VarianteClavier::TP403, .xIndex = 290, .yIndex = 100}},
        .activerVirgule = false,
        .champsMax = 3,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemP403", .chargeur = "charger_TP403"};
}

}  // namespace tp403
