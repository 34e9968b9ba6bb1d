/*
 * Assembles the lab's main clip. The constructor publishes the score fields under their text
 * names, then declares each screen by its frame number with its buttons, its set-up and its
 * update, and last the keypads and named commands. The other methods handle moving on from one
 * step or screen to the next.
 */
#include "tc406.h"

#include "kit/lab_params.h"
#include "messages.h"

namespace tc406 {

TC406::TC406() : ActiviteTP(kit::labParams("TC406"), messagesTC406())
{
    members().expose("actionFin", &actionFin);
    for (int tp = 1; tp <= 6; ++tp)
        for (int s = 1; s <= 4; ++s) {
            // TP 1, step 1 gives `1A`, so `notTP1A` stands for `notEtape[1][1]`. Row and column 0
            // are left aside so that TP and step numbers index directly.
            std::string nom = std::to_string(tp) + char('A' + s - 1);
            members().expose("notTP" + nom, &notEtape[std::size_t(tp)][std::size_t(s)]);
            members().expose("maxTP" + nom, &maxEtape[std::size_t(tp)][std::size_t(s)]);
        }
    // `ctr_11` is `vus[0]` and `ctr_22` is `vus[11]`. The array has a fixed size, so these
    // addresses hold as long as the clip does.
    for (int n = 11; n <= 22; ++n) members().expose("ctr_" + std::to_string(n), &vus[std::size_t(n - 11)]);

    definirMethode(7, {"btIndex", "btTableau"}, &TC406::initialiserImg7, &TC406::actualiserImg7);
    definirEcran(10, {.boutons = {"btIndex", "btQuestions", "btFin"},
                      .initialiser = [this] { initialiserImg10(); },
                      .actualiser = [this] { actualiserImg10(); }});
    definirMethode(2, {"btIndex"}, &TC406::entrerImg2, &TC406::actualiserImg2);
    definirEcran(3, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserImg3(); },
                     .actualiser = [this] { actualiserImg3(); }});
    definirMethode(4, {"btIndex"}, &TC406::initialiserImg4, &TC406::actualiserImg4);
    definirMethode(5, {"btIndex"}, &TC406::initialiserImg5, &TC406::actualiserImg5);
    definirEcran(6, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserImg6(); },
                     .actualiser = [this] { actualiserImg6(); },
                     .mise = kit::MiseEnLignes::Suivies,
                     .champs = champsMethode4()});
    for (int tp = 1; tp <= 6; ++tp) definirTP(tp);
    placerClaviers(placesClavier());
    commande("corriger", [this] { corriger(); });
    commande("montrerTableau", [this] { montrerTableau(); });
    commande("masquerTableau", [this] { masquerTableau(); });
}

void TC406::initialiserIndex()
{
    actionFin = false;
}

// Shorthand for the screens that need only buttons and two methods; those with keypad fields or
// another line layout call `definirEcran` themselves.
void TC406::definirMethode(int frame, std::vector<std::string> boutons, void (TC406::*initialiser)(),
                           void (TC406::*actualiser)())
{
    definirEcran(frame, ecranDe(std::move(boutons), initialiser, actualiser, kit::MiseEnLignes::Suivies));
}

// Folds both keypads away, so a screen does not open with one left unfolded by the last.
void TC406::preparerClaviers()
{
    for (const char* nom : {"clavierA", "clavierN"}) {
        auto k = clavier(nom);
        k->gotoAndStop(1);
        k->setVisible(false);
    }
}

// Within a TP, moves to the next step before moving to the next screen. On frame 13 at step 2, it
// goes to step 3 and loads the marking of TP 3, step 3; at step 4 it leaves for frame 14. Outside
// frames 11 to 16 the base class decides.
void TC406::poursuivre()
{
    int frame = currentFrame();
    if (frame < 11 || frame > 16) {
        ActiviteTP::poursuivre();
        return;
    }
    actualiserNotation();
    ctrlValid = false;
    if (etape >= 1 && etape <= 3) {
        ++etape;
        changerNotation(notationEtape(frame - 10, etape));
        return;
    }
    allerA(frame + 1, kit::Route::Poursuivre);
}

// Questions exist only from two screens: the bench leads to its conclusion, the introduction to TP
// 1.
void TC406::montrerQuestions()
{
    if (currentFrame() == 3) allerA(4);
    else if (currentFrame() == 10) allerA(11);
}

// Only the combustion bench can be started again; elsewhere the call does nothing.
void TC406::reset()
{
    if (currentFrame() == 3) ActiviteTP::reset();
}

}  // namespace tc406
