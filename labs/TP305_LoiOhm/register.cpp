#include "drag_mes_electriques.h"
#include "instruments.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "questions.h"
#include "tp305.h"

namespace tp305 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TP305>("TP305");
    classes.add<Gene12Positions>("Gene12Positions");
    classes.add<Multi10bt>("multi10bt");
    classes.add<QuestImg03>("questImg03");
    classes.add<QuestImg11>("questImg11");
    classes.add<QuestImg12>("questImg12");
    classes.add<DragMesElectriques>("dragMesElectriques");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TP305",
        .lignesIntro = 5,
        .methodes = methodes({{2, "Comment mesurer une grandeur électrique ?"},
                              {3, "Comment régler un multimètre ?"},
                              {4, "Comment appliquer la loi d'Ohm ?"}}),
        .boutonsTP = unTP("La loi d'Ohm"),
        .nombreDeTP = 8,
        .ecransTP = suiteDe(10, 8),
        .maxima = {2, 3, 3, 3, 3, 3, 3, 3},
        .notesRemisesAZero = 8,
        .notesSommees = 8,
        .ecranBilan = 18,
        .formeBilan = FormeBilan::TotalEtNote,
        .retours = retoursStandard(),
        .cablageIndex = avec(sans(cablageStandard(), "btReset"), {{"btCorrige", Ev::Press, "corriger"}}),
        .claviers = {clavierStandard()},
        .activerVirgule = false,
        .champsMax = 1,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemP305", .chargeur = "charger_TP305"};
}

}  // namespace tp305
