/*
 * Fills the question sheets of the TP steps when their clip reaches its first frame, and stops the
 * clip there. The order of entries in each list is part of the answer key: marking compares the
 * selected index, not the text, so swapping two choices changes which one is accepted.
 */
#include "feuilles.h"

#include <string>

#include "kit/bloc_reponse.h"

namespace tp310 {

FeuilleFrequences::FeuilleFrequences()
{
    frameScript(1, [this] {
        stop();
        // One class serves sheets with different contents, so a block that is absent is skipped.
        // Step 2, for example, marks blocks 1, 2, 5 and 6 and uses lists for its questions 3 and
        // 4.
        for (int k = 1; k <= 6; ++k) {
            const std::string bloc = "reponse" + std::to_string(k);
            if (child(bloc)) kit::preparerBloc(*this, bloc, "F = ", "0-9", {"s", "Hz"});
        }
        // The order has to match kDivisee = 0, kInchangee = 1 and kMultipliee = 2.
        for (const char* cb : {"cb3", "cb4"})
            if (child(cb))
                kit::remplirListe(*this, cb, {"La fréquence est divisée par 2", "La fréquence ne change pas",
                                    "La fréquence est multipliée par 2"});
    });
}

QuestionTP5::QuestionTP5()
{
    frameScript(1, [this] {
        stop();
        kit::remplirListe(*this, "cb1", {"Oui", "Non"});
        // The step 5 key is 1, 4, 2, so the fifth entry is the one accepted here.
        kit::remplirListe(*this, "cb2", {"N'importe quelle note", "Uniquement à partir du Do", "A partir du Do et du Ré",
                               "A partir du Do et du Fa", "A partir du Do du Fa et du Sol"});
        kit::remplirListe(*this, "cb3", {"De la force de frappe sur la touche", "Du pianiste", "De l'écart de ton entre les notes"});
    });
}

QuestionTP8::QuestionTP8()
{
    frameScript(1, [this] {
        stop();
        kit::remplirListe(*this, "cb1", {"Toutes : Do, Ré, Mi, Fa, Sol...", "Uniquement à partir du Do",
                               "Uniquement à partir du Do et du Ré", "Uniquement à partir du Do et du Fa",
                               "Uniquement à partir du Do du Fa et du Sol"});
        kit::remplirListe(*this, "cb2", {"De n'utiliser que les touches blanches", "De n'utiliser que les touches noires",
                               "D'utiliser les touches blanches et noires"});
    });
}

}  // namespace tp310
