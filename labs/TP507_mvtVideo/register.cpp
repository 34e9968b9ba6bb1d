#include "exemples.h"
#include "filmage.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "questions.h"
#include "tablettes_tp.h"
#include "tp507.h"
#include "visite.h"

namespace tp507 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TP507>("TP507");
    classes.add<QestionsTP1>("qestionsTP1");
    classes.add<OrdiTabletteTP1>("ordiTabletteTP1");
    classes.add<OrdiTabletteTP2>("ordiTabletteTP2");
    classes.add<OrdiTabletteTP3>("ordiTabletteTP3");
    classes.add<OrdiTabletteTP4>("ordiTabletteTP4");
    classes.add<Canon2>("canon2");
    classes.add<RegleM1>("regleM1");
    classes.add<OrdiTablette1>("ordiTablette1");
    classes.add<OrdiTablette2>("ordiTablette2");
    classes.add<Horloge>("horloge");
    classes.add<ScootRoulAcc>("scootRoulAcc");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TP507",
        .lignesIntro = 2,
        .methodes = methodes(
            {{2, "Comment utiliser le logiciel"}, {4, "La trajectoire"}, {5, "Les différents types de mouvement"}},
            {3}),
        .boutonsTP = {{.nom = "bt_TP1", .ecran = 10, .ligne1 = "TP : Études de mouvements"}},
        .nombreDeTP = 4,
        .ecransTP = suiteDe(10, 4),
        .maxima = {8, 8, 8, 8},
        .notesRemisesAZero = 4,
        .notesSommees = 4,
        .bilanRecalcule = true,
        .ecranBilan = 14,
        .formeBilan = FormeBilan::TotalEtNote,
        .lectureEtape = false,
        .retours = {"Bravo !\nTu peux passer au TP suivant.", retoursStandard()[1],
                    "Des erreurs ! Corrige-les et passe au TP suivant."},
        .barre = VarianteBarre::TP505,
        .cablageIndex = kCablageRoutes,
        .cablageTP = {{"btQuestions", Ev::Click, "montrerQuestions"},
                      {"btSuite", Ev::Click, "poursuivre"},
                      {"btVerif", Ev::Press, "validerReponse"},
                      {"btExplique", Ev::Press, "expliquer"},
                      {"btExplique", Ev::Release, "expliquerRien"},
                      {"btExplique", Ev::Leave, "expliquerRien"}},
        .claviers = {{.instance = "clavier", .placeALIndex = false, .fermeALIndex = false}},
        .activerVirgule = false,
        .brancheClavier = BrancheClavier::AfficherSeulement,
        .champsMax = 1,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemP507", .chargeur = "charger_TP507"};
}

}  // namespace tp507
