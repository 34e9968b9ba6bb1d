/*
 * Builds the lab's main clip and holds the text helpers its screens share. The constructor
 * publishes the state variables by name, then has each group of screens register its own
 * callbacks, so a new screen needs its definition called there.
 */
#include "tc509.h"

#include "kit/lab_params.h"
#include "messages.h"
#include "platform/core/text_field.h"

namespace tc509 {

TC509::TC509() : ActiviteTP(kit::labParams("TC509"), messagesTC509())
{
    exposerParties(members());
    members().expose({{"item", &item}, {"itemMax", &itemMax}, {"ctrlLoupe", &ctrlLoupe}, {"ctrlTare", &ctrlTare},
                      {"ctrlItem", &ctrlItem}});

    definirMethode1();
    definirMethode2();
    definirTP1();
    definirTP2();
    definirBancs();
    placerClaviers(placesClavier());
    definirTP7();
    // The help is on the screens 12 to 15 only; "Corrigé" elsewhere shows none.
    commande("aiderOn", [this] {
        if (auto aide = child("aide")) aide->setVisible(true);
    });
    commande("aiderOff", [this] {
        if (auto aide = child("aide")) aide->setVisible(false);
    });
}

void TC509::montrerQuestions()
{
    bouton("btQuestions")->setVisible(false);
    bouton("btVerif")->setVisible(true);
}

void TC509::preparerTexte()
{
    preparerTexteEtClavier();
    champ("affichage")->setText("");
}

// Each number in `videsApres` counts the lines that come before an extra blank one. With three
// keys and {2}, the third text gets two line breaks before it and the result is A, B, blank, C. A
// number equal to or above the count of keys adds nothing.
void TC509::ecrireBulle(const std::vector<std::string>& cles, const std::vector<int>& videsApres)
{
    std::string t;
    for (std::size_t i = 0; i < cles.size(); ++i) {
        if (i) t += '\n';
        for (int v : videsApres)
            if (std::size_t(v) == i) t += '\n';
        t += message(cles[i]);
    }
    masquerA("bulleExplic", 25, 50);
    child<rt::TextField>("bulleExplic.etiquette")->setText(t);
}

}  // namespace tc509
