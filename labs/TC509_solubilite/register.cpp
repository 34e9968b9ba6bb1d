#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "mains_sucre.h"
#include "quest_tp.h"
#include "tc509.h"

namespace tc509 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TC509>("TC509");
    classes.add<MainMorceauSucre>("mainMorceauSucre");
    classes.add<MainAgitateur22>("mainAgitateur22");
    classes.add<QuestTP>("questTP");
    classes.add<QuestTP2>("questTP2");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TC509",
        .methodes = methodes({{2, "Dissoudre un solide dans de l'eau"},
                              {4, "Qu'est-ce que la solubilité ?"},
                              {5, "Comment mesurer la solubilité ?"}},
                             {3}),
        .boutonsTP = unTP("Mesures de solubilités"),
        .nombreDeTP = 7,
        .ecransTP = suiteDe(10, 7),
        .maxima = {3, 2, 3, 3, 3, 3, 3},
        .notesSommees = 8,
        .ecranBilan = 17,
        .formeBilan = FormeBilan::Sur20,
        .retours = retoursStandard(),
        .barre = VarianteBarre::TC509,
        .cablageIndex =
            avec(cablageStandard(), {{"btCorrige", Ev::Press, "aiderOn"}, {"btCorrige", Ev::Leave, "aiderOff"}}),
        .resetRejoue = false,
        .claviers = {clavierStandard()},
        .champsMax = 3,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemC509", .chargeur = "charger_TP509"};
}

}  // namespace tc509
