#include "ani_proportion.h"
#include "balance.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "quest_tp2.h"
#include "tc404.h"

namespace tc404 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TC404>("TC404");
    classes.add<Balance>("balance");
    classes.add<QuestTP2>("questTP2");
    classes.add<AniProportion>("aniProportion");
}

kit::LabParams parametres()
{
    using namespace kit;
    return {
        .code = "TC404",
        .methodes = methodes({{2, "Comment calculer la masse volumique ?"},
                              {3, "Appliquer la relation entre masse et volume"},
                              {4, "Tableau de proportionnalité"},
                              {5, "Comment mesurer le volume d'un solide ?"}}),
        .boutonsTP = unTP("Appliquer la relation de proportionnalité"),
        .nombreDeTP = 7,
        .ecransTP = suiteDe(10, 8),
        .maxima = {4, 4, 4, 4, 4, 4, 4},
        .notesRemisesAZero = 7,
        .notesSommees = 7,
        .bilanRecalcule = true,
        .ecranBilan = 18,
        .formeBilan = FormeBilan::TotalEtNote,
        .lectureEtape = false,  // its artwork has no step read-out
        .retours = retoursStandard(),
        .cablageIndex = cablageStandard(),
        .claviers = {clavierStandard()},
        .champsMax = 3,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemC404", .chargeur = "charger_TP404"};
}

}  // namespace tc404
