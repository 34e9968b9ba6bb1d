/*
 * Builds the lab's main clip and holds the small helpers its screens share. The constructor
 * publishes some variables by name, then registers the method screens on frames 2 to 4 and the TP
 * screens on frames 10 to 19, each with its answer keys. The shared helpers read answers from
 * fields and lists, write the explanation bubble, and translate target numbers and operation
 * names.
 */
#include "tp403.h"

#include "kit/lab_params.h"
#include "messages.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tp403 {

TP403::TP403() : ActiviteTP(kit::labParams("TP403"), messagesTP403())
{
    // Other clips reach these variables through the string names, so renaming a member does not
    // rename what they look up.
    members().expose({{"ctrlConduRouge", &ctrlConduRouge}, {"ctrlConduNoir", &ctrlConduNoir}, {"signe", &signe},
                      {"valTension", &valTension}, {"valeurMaxi", &valeurMaxi}});
    exposerParties(members());

    definirMethode(2, &TP403::initialiserMet1, &TP403::actualiserMet1, kit::MiseEnLignes::LigneVide);
    definirMethode(3, &TP403::initialiserMet2, &TP403::actualiserMet2, kit::MiseEnLignes::Aucune);
    definirMethode(4, &TP403::initialiserMet3, &TP403::actualiserMet3, kit::MiseEnLignes::Suivies);
    definirTP1();
    using I = kit::Intervalle;
    using D = kit::Decimal;
    // Reads as TP 2, generator frame 2, selector position 6, exact answer 6.03, approximate
    // answers in a half-open interval from 6 to 6.1. The frame is the TP number plus 9, as for the
    // other TP screens.
    definirUneLampe(11, {2, 2, 6, D::of("6.03"), I::semiOuvert(D::of("6"), D::of("6.1")),
                         {"mess_R20", "mess_R21", "mess_R22", "mess_R23", "mess_R24", "mess_R25"}});
    definirUneLampe(12, {3, 3, 6, D::of("11.8"), I::ferme(D::of("12"), D::of("12")),
                         {"mess_R30", "mess_R21", "mess_R22", "mess_R23", "mess_R24", "mess_R25"}});
    // The only one-lamp screen that needs selector position 5; `montageJuste` uses this number to
    // choose which reading to expect.
    definirUneLampe(13, {4, 4, 5, D::of("1.88"), I::ferme(D::of("2"), D::of("2")),
                         {"mess_R40", "mess_R21", "mess_R22", "mess_R23", "mess_R44", "mess_R25"}});
    // Two lamps: the approximate answer is one rounded value.
    auto r = [](const char* exacte, const char* approchee) {
        // A closed interval with equal ends accepts a single value: `r("6.09", "6")` gives 2
        // points for 6.09 and 1 point for 6.
        return DonneesDeuxLampes::Reponse{D::of(exacte), I::ferme(D::of(approchee), D::of(approchee))};
    };
    // Reads as TP 5, generator frame 3, both lamp holders on frame 1, bulbs on frame 2, question
    // sheet on frame 4. The keys follow that sheet's titles U1, U2, U, and the voltages add up:
    // 6.09 + 6.23 = 12.32.
    definirDeuxLampes(14, {5, 3, 1, 1, 2, 4, "mess_TP51", "mess_Q51", "mess_Q52",
                           {"mess_R50", "mess_R51", "mess_R52"},
                           {r("6.09", "6"), r("6.23", "6"), r("12.32", "12")}});
    // Sheet frame 5 asks for U first, so the total comes first: 9.64 = 5.14 + 4.5.
    definirDeuxLampes(15, {6, 6, 2, 1, 2, 5, "mess_TP61", "mess_Q61", "mess_Q62",
                           {"mess_R60", "mess_R61", "mess_R62"},
                           {r("9.64", "10"), r("5.14", "5"), r("4.5", "4")}});
    definirDeuxLampes(16, {7, 2, 2, 1, 4, 6, "mess_TP71", "mess_Q71", "mess_Q72",
                           {"mess_R70", "mess_R71", "mess_R72"},
                           {r("6.2", "6"), r("2.78", "3"), r("3.42", "3")}});
    // The three keys are equal, so the order of the titles does not affect the marks here.
    definirDeuxLampes(17, {8, 2, 2, 2, 2, 4, "mess_TP51", "mess_Q51", "mess_Q52",
                           {"mess_R80", "mess_R81", "mess_R82"},
                           {r("5.81", "6"), r("5.81", "6"), r("5.81", "6")}});
    definirDeuxLampes(18, {9, 3, 1, 2, 3, 5, "mess_TP61", "mess_Q61", "mess_Q62",
                           {"mess_R90", "mess_R91", "mess_R92"},
                           {r("12.23", "12"), r("12.23", "12"), r("12.23", "12")}});
    definirTP10();
    commande("corriger", [this] { corriger(); });
}

void TP403::initialiserIndex()
{
    // Index 0 holds "O" so that the digit in a target's name can serve directly as the index:
    // `cible1` gives "A" and `cible6` gives "F".
    cibles = {"O", "A", "B", "C", "D", "E", "F"};
    nombreDeTP = 10;
}

void TP403::executer(const std::string& operation)
{
    // Operations arrive as text, and a name that matches neither test does nothing.
    if (operation == "positionnerFicheNoire") positionnerFicheNoire();
    if (operation == "positionnerFicheRouge") positionnerFicheRouge();
}

// A number past the end of the table gives an empty label instead of reading out of bounds.
std::string TP403::lettreCible(unsigned k) const { return k < cibles.size() ? cibles[k] : ""; }

void TP403::montrerQuestions()
{
    bouton("btQuestions")->setVisible(false);
    bouton("btVerif")->setVisible(true);
}

void TP403::ecrireBulle(const std::vector<std::string>& lignes)
{
    std::string t;
    // The line break goes in front of a line only once there is text, so the bubble neither starts
    // nor ends with an empty line.
    for (const auto& l : lignes) t += (t.empty() ? "" : "\n") + message(l);
    auto bulle = child("bulleExplic");
    bulle->setVisible(false);
    child<rt::TextField>("bulleExplic.etiquette")->setText(t);
}

std::string TP403::texte(const std::string& chemin) const { return child<rt::TextField>(chemin)->text(); }

// Callers compare this index with fixed numbers, so reordering a list's entries changes which
// answer counts as right.
int TP403::choix(const std::string& chemin) const { return child<rt::ComboBox>(chemin)->selectedIndex(); }

}  // namespace tp403
