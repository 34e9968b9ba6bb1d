#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit {

// Why a screen is left: its clean-up may keep what the destination reuses.
enum class Route { Poursuivre, Index, Bilan, Autre };

// How the instruction lines are joined into `affichage` at the start of each tick.
enum class MiseEnLignes {
    LigneVide,  // ligne1, ligne2, ligne3, an empty line, ligne4 (and ligne5 where the lab has it)
    Suivies,    // ligne1 to ligne4 (ligne5) one under the other
    Aucune,     // the screen writes `affichage` itself
};

// An answer field hooked to a keypad: focus in shows the keypad, empties its buffer and
// makes it the field that the keypad copy writes into.
struct Champ {
    std::string chemin{};             // "questionTP.reponse1.valeur"
    std::string accepte = "0-9.";     // characters a physical keyboard may type; "" keeps the artwork's
    std::string clavier = "clavier";  // keypad instance on the main clip
    unsigned numero = 0;              // `noClavier`; 0 gives its rank on the screen, from 1
    bool signe = false;               // the right value may be negative: "-" typed, the sign key shown
};

// Where a screen first shows a keypad: a place chosen from what that screen asks the pupil
// to read, press or copy. A place the pupil moved the keypad to wins, on every visit.
struct PlaceClavier {
    int ecran = 0;  // the screen's frame
    double x = 0, y = 0;
    std::string clavier = "clavier";
    double echelle = 1;  // below 1 where a crowded screen leaves no room; keys stay a finger wide
};

// One marked answer of a question sheet.
struct Item {
    std::string marque{};           // two-frame mark, frame 1 right, 2 wrong ("questionTP.smiley1")
    std::function<bool()> juste{};  // the answer as it stands is right
    unsigned points = 1;
};

// The marking of a TP screen.
struct Notation {
    int tp = 0;  // the TP it notes (`numeroDuTP`, `notTP<tp>`, `maxTP<tp>`); 0: no note
    std::vector<Item> items{};
    std::function<unsigned(unsigned)> regle{};  // the lab's rule on the summed points; none: the sum
    unsigned max = 0;                           // the TP's maximum so far; 0: the lab's maximum of the TP
    int ligneInvite = 1;                        // the line that asks to answer and verify
    int ligneRenseignement = 2;                 // the line that carries message002 once verified; 0: none
    std::string invite = "mess_TP02";
    std::string panneau = "afficheNote_TP";  // note panel: etiquetteNote, etiquetteMax
    bool montrerExplique = true;             // "Vérifier" shows btExplique beside btSuite
};

// A Méthode or TP screen, as its frame script runs it: the buttons shown, the child count,
// the set-up, the answer fields and the keypad copy, then the per-tick update (the lines
// joined, the read-out, then `actualiser`, the step machine).
struct Ecran {
    std::vector<std::string> boutons{};  // navigation buttons shown on entry; the others hidden
    std::function<void()> initialiser{};
    std::function<void()> actualiser{};
    std::function<void(Route)> nettoyer{};  // none: every object the screen raised is removed
    MiseEnLignes mise = MiseEnLignes::LigneVide;
    std::string cible = "affichage";  // the field the lines are joined into
    std::vector<Champ> champs{};
    std::vector<std::string> listes{};  // marked drop-down lists: given a prompt, untouched reads -1
    Notation notation{};
};

}  // namespace kit
