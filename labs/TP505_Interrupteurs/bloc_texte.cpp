/*
 * Fills the list of lamp behaviours from scratch, emptying it first so that a repeated call does
 * not double the entries.
 */
#include "bloc_texte.h"

#include "platform/core/combo_box.h"

namespace tp505 {

void BlocTexte::initialiserCombo()
{
    auto cb = child<rt::ComboBox>("cb1");
    cb->removeAll();
    cb->setPrompt("Que peut-on dire du fonctionnement des lampes ?");
    for (const char* entree : {"L1 et L2 sont commandées séparément", "L1 et L2 sont commandées simultanément",
                               "L1 et L2 fonctionnent à l'inverse", "L1 est commandée de 2 endroits différents",
                               "L2 ne peut fonctionner que si L1 est allumée"})
        cb->addItem(entree);
    // Index -1 selects nothing, so no answer is given in advance.
    cb->setSelectedIndex(-1);
}

}  // namespace tp505
