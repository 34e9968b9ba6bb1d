/*
 * Fills the four drop-down lists of the question panel when it reaches frame 2, 3 or 4; frame 1
 * just stops. remplir starts from common entries, adapts them to the frame, then copies them into
 * cb1 to cb4.
 */
#include "questions.h"

#include <string>
#include <vector>

#include "platform/core/combo_box.h"

namespace tp507 {

QestionsTP1::QestionsTP1()
{
    frameScript(1, [this] { stop(); });
    for (int f = 2; f <= 4; ++f) frameScript(f, [this, f] { remplir(f); });
}

void QestionsTP1::remplir(int frame)
{
    using Entrees = std::vector<std::string>;
    Entrees trajectoire{"Trajectoire rectiligne", "Trajectoire circulaire", "Trajectoire curviligne"};
    Entrees distance{"La distance augmente", "La distance est constante", "La distance diminue"};
    Entrees mouvement{"Le mouvement est accéléré", "Le mouvement est ralenti", "Le mouvement est uniforme"};
    Entrees quatre{"La trajectoire est verticale", "La trajectoire est horizontale", "La trajectoire est oblique"};
    if (frame == 3) {
        // Added at the end, so the three common entries keep their positions.
        distance.push_back("La distance est variable");
        mouvement.push_back("Le mouvement est variable");
        quatre = {"Le déplacement horizontal", "Le déplacement vertical", "La vitesse horizontale du boulet",
                  "La vitesse verticale du boulet", "La vitesse du boulet"};
    }
    if (frame == 4) quatre = {"Colonne1", "Colonne2", "Colonne3", "Colonne4", "Colonne5"};
    const Entrees* listes[] = {&trajectoire, &distance, &mouvement, &quatre};
    for (int k = 0; k < 4; ++k) {
        auto cb = child<rt::ComboBox>("cb" + std::to_string(k + 1));
        // Emptied first, since entering a frame again would otherwise add the same entries twice.
        cb->removeAll();
        for (const auto& e : *listes[k]) cb->addItem(e);
    }
}

}  // namespace tp507
