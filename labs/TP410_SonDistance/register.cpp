#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "molecule.h"
#include "questions.h"
#include "sonar.h"
#include "tp410.h"

namespace tp410 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TP410>("TP410");
    classes.add<BulleClp>("BulleClp");
    classes.add<OrdiTablette>("ordiTablette1");
    classes.add<BruitTonerre>("bruitTonerre");
    classes.add<QestionsTP1>("qestionsTP1");
    classes.add<QestionsTP5>("qestionsTP5");
    classes.add<EtiquetteDrop>("etiquetteDrop");
    classes.add<QuestTP4>("quest_TP4");
    classes.add<AnimSonar>("animSonar");
    classes.add<AnimSonar1>("animSonar1");
    classes.add<Courbe3>("courbe3");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TP410",
        .methodes = methodes({{2, "Nature du son"},
                              {3, "Comment calculer une vitesse ?"},
                              {4, "Vitesse de propagation du son"},
                              // no-break spaces: the relation never wraps across two lines
                              {5, "Comment appliquer la relation d\u00a0=\u00a0v\u00a0×\u00a0t\u00a0?"}}),
        .boutonsTP = unTP("Son et mesure de distances"),
        .nombreDeTP = 8,
        .ecransTP = suiteDe(10, 8),
        .maxima = {3, 2, 3, 1, 3, 3, 3, 3},
        .notesSommees = 8,
        .bilanRecalcule = true,
        .ecranBilan = 18,
        .formeBilan = FormeBilan::TotalEtNote,
        .retours = {"Bravo ! Tu peux passer au TP suivant.", retoursStandard()[1],
                    "Tu as fait des erreurs. Essaie de les corriger et passe au TP suivant."},
        .cablageIndex = avec(kCablageRoutes, {{"btReset", Ev::Click, "resetTP"}}),
        .cablageTP = kCablageTPQuestions,
        .claviers = {clavierStandard(290, 100)},
        .champsMax = 3,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemP410", .chargeur = "charger_TP410"};
}

}  // namespace tp410
