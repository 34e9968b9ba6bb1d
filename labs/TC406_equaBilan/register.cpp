#include "bilan_methode.h"
#include "drag_molecules.h"
#include "equilibrage.h"
#include "formules.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "mains_banc.h"
#include "nom_molec.h"
#include "tc406.h"

namespace tc406 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TC406>("TC406");
    classes.add<CoeffMolec>("coeffMolec");
    classes.add<EquiliMolecMeth>("equiliMolecMeth");
    classes.add<EquiliMolecTP>("equiliMolecTP");
    classes.add<TableauEquiTP>("tableauEquiTP");
    classes.add<EquationAnime>("equationAnime");
    classes.add<NomMolec>("nomMolecG");
    classes.add<NomMolec>("nomMolecD");
    classes.add<DragMoleculesMet>("dragMoleculesMet");
    classes.add<DragMoleculesTP>("dragMoleculesTP");
    classes.add<SaisieText1>("saisie_text1");
    classes.add<SaisieText2>("saisie_text2");
    classes.add<FormuleMoleculesMet>("FormuleMoleculesMet");
    classes.add<FormuleMoleculesTP>("FormuleMoleculesTP");
    classes.add<AnimBilanMethode>("AnimBilanMethode");
    classes.add<EtiqRose>("etiq_Rose");
    classes.add<MainAllumette1>("mainAllumette1");
    classes.add<MainCoupelDeplace1>("mainCoupelDeplace1");
    classes.add<MainCuillereDeplaceBlanc>("mainCuillereDeplaceBlanc");
    classes.add<MainCuillereBlanc>("mainCuillereBlanc");
    classes.add<MainTubeDeplace>("mainTubeDeplace");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TC406",
        .lignesIntro = 5,
        .methodes = methodes({{2, "Connaître quelques formules moléculaires"},
                              {3, "Distinguer réactifs et produits"},
                              {5, "Utiliser les modèles moléculaires"},
                              {6, "Établir une équation de réaction chimique"},
                              {7, "Équilibrer une équation de réaction"}},
                             {0, 4}),
        .boutonsTP = unTP("Établir des équations de réaction chimique"),
        .nombreDeTP = 6,
        .ecransTP = suiteDe(10, 7),
        .maxima = {4, 4, 4, 4, 4, 4},
        .notesSommees = 8,
        .bilanRecalcule = true,
        .ecranBilan = 17,
        .formeBilan = FormeBilan::TotalEtNote,
        .lectureEtape = false,  // its artwork has no step read-out
        .retours = retoursStandard(),
        .barre = VarianteBarre::TC406,
        .cablageIndex = avec(cablageStandard(), {{"btTableau", Ev::Press, "montrerTableau"},
                                                 {"btTableau", Ev::Leave, "masquerTableau"},
                                                 {"btCorrige", Ev::Click, "corriger"}}),
        .claviers = {{.instance = "clavierA", .alpha = true, .xIndex = 520, .yIndex = 125},
                     {.instance = "clavierN", .variante = VarianteClavier::TC406, .xIndex = 466, .yIndex = 125}},
        .activerVirgule = false,
        .champsMax = 14,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemC406", .chargeur = "charger_TP406"};
}

}  // namespace tc406
