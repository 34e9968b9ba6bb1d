#include "anim_bureau.h"
#include "bloc_texte.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "schema_drag_drop.h"
#include "schemas_methode.h"
#include "tp505.h"

namespace tp505 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TP505>("TP505");
    classes.add<AnimBureau>("animBureau");
    classes.add<BlocTexte>("blocTexte");
    classes.add<SchemaDragDrop>("SchemaDragDrop");
    classes.add<SchemasInterurpteurs>("schemasInterurpteurs");
    classes.add<SchemasDipoles>("schemasDipoles");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TP505",
        .lignesIntro = 3,
        .methodes = methodes({{2, "Les 2 types d'interrupteurs"}, {3, "Les éléments d'un circuit électrique"}}),
        .boutonsTP = {{.nom = "bt_TP", .ecran = 4, .ligne1 = "Commencer les T.P."}},
        .nombreDeTP = 5,
        .ecransTP = suiteDe(4, 11),
        .maxima = {4, 4, 4, 4, 4},
        .notesRemisesAZero = 5,
        .indexRemetMaxTotAZero = true,
        .notesSommees = 5,
        .poursuivreRecalcule = false,
        .ecranBilan = 15,
        .formeBilan = FormeBilan::Serie,
        .lectureEtape = false,
        .barre = VarianteBarre::TP505,
        .cablageIndex = kCablageRoutes,
        .cablageTP = {{"btVerif", Ev::Click, "validerReponse"}, {"btSuite", Ev::Click, "poursuivre"}},
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemP505", .chargeur = "charger_TP505"};
}

}  // namespace tp505
