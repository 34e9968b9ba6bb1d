#include "quest_tp2.h"

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tc404 {

namespace {
const char* const kUnites[] = {"kg", "g", "dm3", "cm3", "kg/dm3", "g/cm3", "g/dm3"};
const char* const kMatieres[] = {"Aluminium", "Acier", "Bronze", "Chêne", "Craie",      "Cuivre",
                                 "Ivoire",    "Fer",   "Laiton", "Plomb", "Polystyrène"};
const char* const kTitres[] = {"M = ", "V = ", "ρ = "};
}  // namespace

QuestTP2::QuestTP2()
{
    for (int f = 1; f <= 3; ++f) frameScript(f, [this, f] { viderFeuille(f); });
}

void QuestTP2::viderFeuille(int frame)
{
    stop();
    for (int k = 1; k <= 3; ++k) {
        std::string bloc = "reponse" + std::to_string(k);
        child<rt::Clip>("smiley" + std::to_string(k))->gotoAndStop(2);
        child<rt::TextField>(bloc + ".titre")->setText(kTitres[k - 1]);
        auto valeur = child<rt::TextField>(bloc + ".valeur");
        valeur->setText("");
        valeur->setAccepted("0-9.");
        auto cb = child<rt::ComboBox>(bloc + ".cb");
        cb->removeAll();
        for (const char* u : kUnites) cb->addItem(u);
    }
    child<rt::Clip>("smiley4")->gotoAndStop(2);
    auto matiere = child<rt::ComboBox>("reponse4");
    matiere->removeAll();
    for (const char* m : kMatieres) matiere->addItem(m);
    if (frame != 1) matiere->setPosition(41, 45);
}

}  // namespace tc404
