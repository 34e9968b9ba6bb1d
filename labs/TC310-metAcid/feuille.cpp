/*
 * Fills the question sheet of TP screens 1 to 3 from fixed tables. montrerPage() reaches
 * remplirPage() either directly or through the script of the frame it jumps to, and remplirPage()
 * takes that page's entries from listesDe(). The tables carry no right answers: TC310::juste()
 * compares selected positions with its own key, so the order of the entries is a contract between
 * the two.
 */
#include "feuille.h"

#include <string>
#include <vector>

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tc310 {

namespace {

using Entrees = std::vector<std::string>;

// Pages 1 and 3 share these two tables, so a position means the same on both: 0 is white, 1 green
// and 4 no precipitate. An entry inserted anywhere but at the end shifts the positions the key
// relies on.
const Entrees kPrecipites = {"un précipité blanc", "un précipité vert", "un précipité bleu", "un précipité rouille",
                             "aucun précipité"};
const Entrees kIons = {"des ions aluminium", "des ions chlorure", "des ions hydrogène", "des ions fer II",
                       "des ions zinc", "rien du tout"};

struct Liste {
    const char* nom;
    Entrees entrees;
};

const std::vector<Liste>& listesDe(int page)
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid. List names recur with other entries: position 2 of cb12 is hydrogen ions on
    // page 1 but a decrease on page 3.
    static const std::vector<Liste> page1 = {
        {"cb11", {"acide", "neutre", "basique"}},
        {"cb12", {"d'ions aluminium", "d'ions chlorure", "d'ions hydrogène", "d'ions hydroxyde", "d'ions fer II",
                  "d'ions zinc"}},
        {"cb21", kPrecipites},
        {"cb22", kIons},
        {"cb31", kPrecipites},
        {"cb32", kIons},
        {"cb41", {"des ions aluminium", "des ions hydrogène", "des ions hydroxyde", "des ions fer II", "des ions zinc"}},
        {"cb42", {"des ions aluminium", "des ions chlorure", "des ions fer II", "des ions zinc"}},
    };
    static const std::vector<Liste> page2 = {
        {"cb1", {"le dihydrogène", "le métal", "les ions chlorure"}},
        {"cb2", {"le dihydrogène", "le métal", "les ions chlorure"}},
        {"cb3", {"le gaz a éteint l'allumette", "le gaz a rallumé l'allumette incandescente",
                 "le gaz a brulé avec une explosion"}},
        {"cb4", {"oui, rien n'a changé", "non, la solution a changé de couleur",
                 "on ne peut rien affirmer, on ne remarque aucun changement"}},
    };
    static const std::vector<Liste> page3 = {
        {"cb11", {"toujours aussi acide", "presque neutre", "plus acide", "basique"}},
        {"cb12", {"n'a pas varié", "a augmenté", "a diminué"}},
        {"cb21", kPrecipites},
        {"cb22", kIons},
        {"cb31", kPrecipites},
        {"cb32", kIons},
        {"cb41", {"des ions chlorure", "des ions hydrogène", "des ions hydroxyde"}},
        {"cb42", {"des ions aluminium", "des ions fer II", "des ions zinc", "rien du tout"}},
    };
    return page == 1 ? page1 : page == 2 ? page2 : page3;
}

}  // namespace

QuestTP2::QuestTP2()
{
    for (int page = 1; page <= 3; ++page) frameScript(page, [this, page] { remplirPage(page); });
}

void QuestTP2::montrerPage(int page)
{
    // The reset is called directly here rather than relying on a jump to the frame already shown
    // to run its script again.
    if (currentFrame() == page)
        remplirPage(page);
    else
        gotoAndStop(page);
}

void QuestTP2::remplirPage(int page)
{
    stop();
    for (int i = 1; i <= 4; ++i) child<rt::Clip>("smiley" + std::to_string(i))->gotoAndStop(2);
    for (const auto& l : listesDe(page)) {
        auto cb = child<rt::ComboBox>(l.nom);
        cb->setPrompt(kInvite);
        // A page can be filled more than once, and without this its entries would pile up.
        cb->removeAll();
        for (const auto& e : l.entrees) cb->addItem(e);
        // Set once the entries are in, so that filling the list cannot leave one of them selected.
        // -1 matches no position in the key.
        cb->setSelectedIndex(-1);
    }
    // Page 2 has no pH question; the key reads this field for item 1 of TP 1 and TP 3.
    if (page == 2) return;
    child<rt::TextField>("reponse1.titre")->setText("pH = ");
    auto valeur = child<rt::TextField>("reponse1.valeur");
    valeur->setText("");
    // Digits and the point are enough to type the expected 1.8 and 6.2.
    valeur->setAccepted("0-9.");
}

}  // namespace tc310
