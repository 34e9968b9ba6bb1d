/*
 * Registers the lab's screens and TP steps with its base class from the constructor. Screens 2 to
 * 5 are given as callbacks on this object, while the four TP steps are rows of data handled by
 * shared step methods. The remaining functions supply the index text and read a question's list.
 */
#include "tp507.h"

#include "kit/lab_params.h"
#include "messages.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tp507 {

TP507::TP507() : ActiviteTP(kit::labParams("TP507"), messagesTP507())
{
    exposerParties(members());
    members().expose({{"notTPR", &notTPR}, {"notTPP", &notTPP}, {"ctrlDown", &ctrlDown}, {"xInit", &xInit},
                      {"Xt", &Xt}, {"dT", &dT}, {"angle", &angle}, {"vitesseRotation", &vitesseRotation}});

    // The callbacks capture this, so they must not outlive the lab. The cleanup ignores its Route
    // and is the same whichever way the screen is left.
    definirEcran(2, {.boutons = {"btIndex"},
                     .initialiser = [this] { entrerMet1(); },
                     .actualiser = [this] { actualiserMet1(); },
                     .nettoyer = [this](kit::Route) { finirMet1(); }});
    // The field takes digits alone because the tour compares its text with a whole number of
    // centimetres.
    definirEcran(3, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserMet2(); },
                     .actualiser = [this] { actualiserMet2(); },
                     .nettoyer = [this](kit::Route) { quitterVisite(); },
                     .cible = "affichage2",
                     .champs = {{.chemin = "tablette2.mesure.valeur", .accepte = "0-9"}}});
    definirEcran(4, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserBadges(); },
                     .actualiser = [this] { actualiserBadges(30, 0); },
                     .cible = "affichage2"});
    // Shares its methods with screen 4; the two arguments alone set them apart.
    definirEcran(5, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserBadges(); },
                     .actualiser = [this] { actualiserBadges(40, 4); },
                     .cible = "affichage2"});

    // Values follow the order of EtapeTP's fields: the third row is TP 3 on frame 12, panel frame
    // 2, expected answers 0, 2, 1, 1. The texts are kept as bare pointers, so they must be
    // literals or live as long.
    definirEtape({1, 10, "mess_TP10", "mess_TP12", 2, "mess_Q41", {0, 0, 0, 0}});
    definirEtape({2, 11, "mess_TP20", "mess_TP22", 3, "mess_Q42", {2, 3, 3, 2}});
    definirEtape({3, 12, "mess_TP30", "mess_TP32", 2, "mess_Q43", {0, 2, 1, 1}});
    definirEtape({4, 13, "mess_TP40", "mess_TP42", 4, "mess_Q44", {1, 1, 2, 4}});
}

// The index opens with an empty line between the paragraphs; the pointer-out restore has none.
void TP507::initialiserIndex()
{
    champ("affichage")->setText(message("message10") + "\n\n" + message("message11"));
}

int TP507::choix(int liste) const
{
    // The number is part of the path: list 2 is read from aniQuestions.cb2.
    return child<rt::ComboBox>("aniQuestions.cb" + std::to_string(liste))->selectedIndex();
}

}  // namespace tp507
