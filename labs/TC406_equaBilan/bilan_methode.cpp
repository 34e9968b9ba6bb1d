/*
 * Fills the two drop-down lists and hides both marks on each of the two frames, then reveals a
 * list's mark when that list closes, whatever was chosen. A small badge clip also copies one
 * character of its own name into its text.
 */
#include "bilan_methode.h"

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tc406 {

AnimBilanMethode::AnimBilanMethode()
{
    frameScript(1, [this] {
        stop();
        preparer("Réactif 1", "Réactif 2");
    });
    frameScript(2, [this] { preparer("Produit 1", "Produit 2"); });
}

void AnimBilanMethode::preparer(const char* invite1, const char* invite2)
{
    // Frame 2 goes through here as well, so marks shown on frame 1 are hidden again.
    child("smiley1")->setVisible(false);
    child("smiley2")->setVisible(false);
    for (const auto& [nom, invite] : {std::pair{"cb1", invite1}, std::pair{"cb2", invite2}}) {
        auto liste = child<rt::ComboBox>(nom);
        liste->removeAll();
        for (const char* corps : {"dioxyde de carbone", "dioxygène", "eau", "méthane"}) liste->addItem(corps);
        liste->setPrompt(invite);
        liste->setSelectedIndex(-1);
    }
    child("cb1")->on(rt::Ev::Close, this, &AnimBilanMethode::cb_Fermer1);
    child("cb2")->on(rt::Ev::Close, this, &AnimBilanMethode::cb_Fermer2);
}

void AnimBilanMethode::cb_Fermer1() { child("smiley1")->setVisible(true); }

void AnimBilanMethode::cb_Fermer2() { child("smiley2")->setVisible(true); }

EtiqRose::EtiqRose()
{
    frameScript(1, [this] {
        stop();
        const std::string& nom = name();
        // The size test keeps substr in range: a nine-character name ending in 3 shows 3.
        child<rt::TextField>("numero")->setText(nom.size() > 8 ? nom.substr(8, 1) : "");
    });
}

}  // namespace tc406
