#include "burette.h"
#include "graphique.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "main_deplacement.h"
#include "questions.h"
#include "tc311.h"

namespace tc311 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TC311>("TC311");
    classes.add<MainEnDeplacement>("mainEnDeplacement");
    classes.add<Burette200>("burette200");
    classes.add<PointsAPlacer1>("pointsAPlacer1");
    classes.add<QuestTP2>("questTP2");
    classes.add<Explication1>("Explication1");
    classes.add<Explication2>("Explication2");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TC311",
        .methodes = methodes({{2, "L'échelle des pH"}, {3, "Peut-on mélanger un acide et une base ?"}}),
        .boutonsTP = unTP("Réactions acides-bases"),
        .nombreDeTP = 5,
        .ecransTP = suiteDe(10, 4),
        .maxima = {5, 2, 4, 6, 6},
        .notesSommees = 8,
        .bilanRecalcule = true,
        .ecranBilan = 14,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = {{{1}, 5}, {{2, 3}, 6}, {{4}, 6}, {{5}, 6}},
        .nombreLignes = 5,
        .retours = retoursStandard(),
        .barre = VarianteBarre::TC311,
        .cablageIndex =
            avec(cablageStandard(), {{"btGraph", Ev::Click, "graphikOn"}, {"btCorrige", Ev::Click, "corriger"}}),
        .claviers = {clavierStandard()},
        .champsMax = 3,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemC311", .chargeur = "charger_TC311"};
}

}  // namespace tc311
