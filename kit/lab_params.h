#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "kit/variantes.h"
#include "platform/core/events.h"

namespace kit {

// The values that the lab shell leaves open, one record per lab, which the lab's folder
// registers. A lab's main clip hands its record to ActiviteTP
// (`ActiviteTP(kit::labParams("TP403"), ...)`); the shell reads
// the index buttons, the screens, the maxima, the final-note form, the bar wiring and the
// keypads from it, so that a lab codes only its own screens.

// An option button of the index and the screen it shows.
struct BoutonIndex {
    std::string nom{};     // "bt_MD1", "bt_TP2"
    int ecran = 0;         // frame shown by the click
    std::string ligne1{};  // "Méthode 1 :" / "TP :"
    std::string ligne2{};  // the title; empty for a one-line caption
    int suite = 0;         // a second frame of the same Méthode; 0: none
};

// A keypad placed by the lab: its instance, its variant, and where the index shows it closed.
struct ClavierLab {
    std::string instance = "clavier";
    bool alpha = false;
    VarianteClavier variante = VarianteClavier::Standard;
    double xIndex = 90, yIndex = 370;
    bool placeALIndex = true;  // false: the index leaves it where the artwork put it
    bool fermeALIndex = true;  // false: the index shows it in the frame it was left in
};

// How a screen's answer field finds the keypad copy: the standard hook-up (focus shows the
// keypad, empties it and sets `noClavier`), or TP507's (focus only shows the keypad).
enum class BrancheClavier { Standard, AfficherSeulement };

// A navigation button wired to a command: a shell handler ("poursuivre", "validerReponse",
// "montrerQuestions", "expliquer", "expliquerRien", "allerIndex", "allerBilan", "reset") or one
// the lab registers with ActiviteTP::commande ("corriger", "graphikOn", ...).
struct Commande {
    std::string bouton{};
    rt::Ev evenement = rt::Ev::Click;
    std::string action{};
};

// One row of the final-note screen: `notAffiche<k>` shows the sum of these TPs' notes.
struct LigneBilan {
    std::vector<int> tps{};
    unsigned max = 0;
};

enum class FormeBilan {
    Sur20,        // M = 20: `afficheFinal` is `noteTot` / 20
    TotalEtNote,  // `afficheTotal` noteTot / M, `afficheFinal` the mark out of 20
    Serie,        // TP505: score, relative mark, TPs done, final
};

struct LabParams {
    std::string code{};  // main clip: "TC310"
    std::string stem{};  // module: "TC310-metAcid", the lab's folder, filled at registration

    // Index.
    int lignesIntro = 4;  // message10, message11, ...
    std::vector<BoutonIndex> methodes{};
    std::vector<BoutonIndex> boutonsTP{};
    bool tpStockeNumero = false;  // allerTP keeps the clicked digit in `noMetal` (TC310)

    // TP screens and score record.
    int nombreDeTP = 0;
    std::vector<int> ecransTP{};     // the frames of the TP screens, intros included, in order
    std::vector<unsigned> maxima{};  // per TP, in TP order
    int notesRemisesAZero = 10;      // the index zeroes notTP1..n and maxTP1..n
    bool indexRemetMaxTotAZero = false;
    int notesSommees = 10;        // actualiserNotation sums TPs 1..n
    bool bilanRecalcule = false;  // "Terminer et obtenir une note" runs actualiserNotation first
    bool poursuivreRecalcule = true;

    // Final note.
    int ecranBilan = 0;  // the frame labelled "bilan"
    FormeBilan formeBilan = FormeBilan::Sur20;
    std::vector<LigneBilan> lignesBilan{};  // registered empty: one row per TP, out of its maximum
    unsigned totalBilan = 0;                // M; registered as 0: the sum of the maxima

    // Instruction lines and feedback.
    int nombreLignes = 4;                // ligne5 in TC311 and TP310
    bool lectureEtape = true;            // `etiquetEtape` shown
    std::vector<std::string> retours{};  // message001, message002, message003, ...

    // Navigation bar.
    VarianteBarre barre = VarianteBarre::Standard;
    std::vector<Commande> cablageIndex{};  // attached by the index script
    std::vector<Commande> cablageTP{};     // attached again by each TP screen's script
    bool resetRejoue = true;               // false: `reset` does nothing (TC509, TP310)

    // Keypads and answer fields.
    std::vector<ClavierLab> claviers{};
    bool activerVirgule = true;
    BrancheClavier brancheClavier = BrancheClavier::Standard;
    int champsMax = 0;  // the most answer fields on one screen

    unsigned maxTP(int tp) const { return tp >= 1 && tp <= int(maxima.size()) ? maxima[tp - 1] : 0; }
    std::string symboleBarre() const;  // artwork symbol of the bar variant
    std::string symboleClavier(const ClavierLab& c) const;
};

// Each lab's record, registered at start-up (labs/labs.h), its final-note rows and total
// filled in from the maxima when left out; a record of a main clip or stem already known
// takes the place of the old one.
void addLabParams(LabParams params);
// The record of a lab by its main clip ("TP403") or its stem; an empty record when unknown.
const LabParams& labParams(std::string_view codeOrStem);
const std::deque<LabParams>& allLabParams();

}  // namespace kit
