/*
 * Runs the screen where hovering or pressing buttons explores twelve molecules. A press shows the
 * molecule's picture and text and records it in `vus`; leaving the button hides the picture and
 * brings the instructions back. Once all twelve are recorded, the update writes the closing
 * message.
 */
#include "kit/arreter_sur_image.h"
#include "platform/core/text_field.h"
#include "tc406.h"

namespace tc406 {

void TC406::initialiserImg2()
{
    champ("affichage")->setText("");
    kit::arreterSurImage(*this, "affichMol", 1, false);
    etape = 0;
    vus.fill(false);
    ecrireLignes("mess_MD10", "mess_MD11", "", "");
}

void TC406::entrerImg2()
{
    // The empty first entry lets button n take name n - 10 directly.
    molecules = {"",          "Ammoniac", "Carbone",           "Diazote",
                 "Dihydrogène", "Dioxyde de carbone", "Dioxygène", "Eau",
                 "Fer",       "Méthane",  "Monoxyde de carbone", "Oxyde ferrique",
                 "Oxyde magnétique de fer"};
    initialiserImg2();
    for (int n = 11; n <= 22; ++n) {
        auto bt = child("btMol" + std::to_string(n));
        bt->child<rt::TextField>("nom")->setText(molecules[std::size_t(n - 10)]);
        bt->on(rt::Ev::Press, this, &TC406::montrerMolecule);
        bt->on(rt::Ev::Leave, this, &TC406::masquerMolecule);
    }
}

void TC406::montrerMolecule(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    // The number is read from characters 5 and 6 of the name: `btMol14` gives 14, hence picture 4,
    // `vus[3]` and `mess_MD124`.
    if (nom.size() < 7) return;
    int n = (nom[5] - '0') * 10 + (nom[6] - '0');
    if (n < 11 || n > 22) return;
    kit::arreterSurImage(*this, "affichMol", n - 10, true);
    vus[std::size_t(n - 11)] = true;
    ligne1 = message("mess_MD1" + std::to_string(n + 10));
    ligne2 = "";
}

void TC406::masquerMolecule()
{
    child("affichMol")->setVisible(false);
    ligne1 = message("mess_MD10");
    ligne2 = message("mess_MD11");
}

void TC406::actualiserImg2()
{
    bool tous = true;
    for (bool v : vus) tous = tous && v;
    if (tous) ligne4 = message("mess_MD01");
}

}  // namespace tc406
