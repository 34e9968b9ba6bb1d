#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "panneaux.h"
#include "tc504.h"

namespace tc504 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TC504>("TC504");
    classes.add<QuestMethod>("QuestMethod");
    classes.add<GraphicMeth1>("graphicMeth1");
    classes.add<QuestMeth>("questMeth");
    classes.add<Tablette>("tablette");
    classes.add<BecherTubeSonde>("becherTubeSonde");
    classes.add<QuestTP>("questTP");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TC504",
        .methodes = methodes(
            {{2, "Déterminer l'état d'un corps"}, {3, "Reconnaître un corps pur"}, {4, "Reconnaître un mélange"}}),
        .boutonsTP = unTP("Changements d'état"),
        .nombreDeTP = 4,
        .ecransTP = suiteDe(10, 5),
        .maxima = {5, 5, 5, 5},
        .notesSommees = 8,
        .bilanRecalcule = true,
        .ecranBilan = 15,
        .formeBilan = FormeBilan::Sur20,
        .retours = retoursStandard(),
        .cablageIndex = avec(cablageStandard(), {{"btCorrige", Ev::Press, "corriger"}}),
        .claviers = {clavierStandard(290, 65)},
        .champsMax = 2,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemC504", .chargeur = "charger_TP504"};
}

}  // namespace tc504
