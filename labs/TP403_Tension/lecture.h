#pragma once

#include <string>
#include <vector>

namespace tp403 {

// How a pair group of a reading table reads, against the switch of the screen.
enum class Genre { Simple, InterFerme, InterOuvert, Zero };

// Where a group's bulb looks apply: nowhere, on the current ranges, or on every position.
enum class Portee { Aucune, Courant, Partout };

// One voltage across a part of the circuit, as the four ranges show it; nullptr stands
// for the overload text.
struct Rangee {
    const char* calibre2V = nullptr;
    const char* calibre20V = nullptr;
    const char* calibre200V = nullptr;
    const char* courant = nullptr;
};

struct Groupe {
    Genre genre = Genre::Simple;
    std::vector<std::string> paires;  // "BC": one lead on B, the other on C, either way round
    Rangee valeurs;
    Portee portee = Portee::Aucune;
    int ampoule1 = 1, ampoule2 = 1;  // looks on the positions of `portee`
};

struct TableLecture {
    std::vector<Groupe> groupes;
    bool avecInterrupteur = false;
    int normale1 = 2, normale2 = 2;  // the bulbs' looks when no rule applies
};

// What the meter is connected to at one tick.
struct Branchement {
    std::string rouge = "Z", noir = "Z";  // lead letters, "Z" for a plug at home
    int position = 1;                     // selector frame
    bool interFerme = false;
};

// The outcome of one tick of the reading rule.
struct Lecture {
    std::string signe;
    std::string affichage;   // the display, computed from the reading of the previous tick
    std::string valTension;  // the reading kept for the next tick
    int ampoule1 = 1, ampoule2 = 1;
};

// The multimeter reading rule: the sign, the display from last tick's reading, the new
// reading from the first group holding the pair, then the bulbs.
Lecture lire(const TableLecture& table, const Branchement& b, const std::string& valTensionPrecedente,
             const std::string& valeurMaxi);

// The range's text where a reading is zero ("" with the selector off).
std::string texteZero(int position);

}  // namespace tp403
