#include "classes.h"
#include "feuille.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "modeles.h"
#include "tc310.h"

namespace tc310 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TC310>("TC310");
    classes.add<AnimUnique>("animUnique");
    classes.add<TubeVide>("TubeVide");
    classes.add<LiquidTubBleu>("liquidTubBleu");
    classes.add<Flacon>("flacon");
    classes.add<PHmet>("pHmet");
    classes.add<RecIons>("recIons");
    classes.add<QuestTP2>("questTP2");
    classes.add<DragMoleculesTP>("dragMoleculesTP");
}

kit::LabParams parametres()
{
    using namespace kit;
    return {
        .code = "TC310",
        .methodes = methodes({{2, "Tests de reconnaissance de quelques ions"},
                              {3, "L'échelle des pH"},
                              {4, "Comment identifier le dihydrogène ?"}}),
        .boutonsTP = {{"bt_TP1", 10, "TP - série 1 :", "Le fer et l'acide chlorhydrique"},
                      {"bt_TP2", 10, "TP - série 2 :", "Le zinc et l'acide chlorhydrique"},
                      {"bt_TP3", 10, "TP - série 3 :", "L'aluminium et l'acide chlorhydrique"}},
        .tpStockeNumero = true,
        .nombreDeTP = 6,
        .ecransTP = suiteDe(10, 6),
        .maxima = {4, 4, 4, 2, 4, 2},
        .ecranBilan = 16,
        .formeBilan = FormeBilan::Sur20,
        .retours = retoursStandard(),
        .cablageIndex = cablageStandard(),
        .claviers = {clavierStandard()},
        .champsMax = 1,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemC310", .chargeur = "charger_TC310"};
}

}  // namespace tc310
