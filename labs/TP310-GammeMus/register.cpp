#include "acquisition.h"
#include "feuilles.h"
#include "kit/briques_parametres.h"
#include "labs/labs.h"
#include "piano.h"
#include "tons.h"
#include "tp310.h"

namespace tp310 {

namespace {

void lier(rt::ClassRegistry& classes)
{
    classes.add<TP310>("TP310");
    classes.add<PianoVirtuel>("pianoVirtuel");
    classes.add<AcquisAudio>("acquisAudio");
    classes.add<CourbesMask>("courbesMask");
    for (const char* feuille : {"questionTP2", "questionTP3", "questionTP6"})
        classes.add<FeuilleFrequences>(feuille);
    classes.add<QuestionTP5>("questionTP5");
    classes.add<QuestionTP8>("questionTP8");
    classes.add<ExplicTon1>("ExplicTon1");
    classes.add<ExplicTon2>("ExplicTon2");
}

kit::LabParams parametres()
{
    using namespace kit;
    using rt::Ev;
    return {
        .code = "TP310",
        .lignesIntro = 5,
        .methodes = methodes({{2, "Différence entre bruit et son"},
                              {3, "Qu'est-ce que la fréquence ?"},
                              {4, "Comment connaître la fréquence ?"}}),
        .boutonsTP = unTP("La gamme de musique"),
        .nombreDeTP = 8,
        .ecransTP = suiteDe(10, 8),
        .maxima = {2, 6, 6, 4, 3, 5, 2, 2},
        .notesRemisesAZero = 8,
        .notesSommees = 8,
        .ecranBilan = 18,
        .formeBilan = FormeBilan::TotalEtNote,
        .nombreLignes = 5,
        .lectureEtape = false,  // its artwork has no step read-out
        .retours = retoursStandard(),
        .cablageIndex = avec(cablageStandard(), {{"btCorrige", Ev::Press, "corriger"}}),
        .resetRejoue = false,
        .claviers = {clavierStandard()},
        .champsMax = 6,
    };
}

}  // namespace

lab_modules::Lab lab()
{
    return {.parametres = parametres(), .bind = lier, .sujet = "bt_ItemP310", .chargeur = "charger_TP310"};
}

}  // namespace tp310
