#include "feuilles.h"

#include <initializer_list>
#include <string>

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tp310 {

namespace {

void remplir(rt::Clip& feuille, const std::string& liste, std::initializer_list<const char*> entrees)
{
    auto cb = feuille.child<rt::ComboBox>(liste);
    cb->removeAll();
    for (const char* e : entrees) cb->addItem(e);
}

}  // namespace

FeuilleFrequences::FeuilleFrequences()
{
    frameScript(1, [this] {
        stop();
        for (int k = 1; k <= 6; ++k) {
            const std::string bloc = "reponse" + std::to_string(k);
            if (!child(bloc)) continue;
            remplir(*this, bloc + ".cb", {"s", "Hz"});
            auto valeur = child<rt::TextField>(bloc + ".valeur");
            valeur->setAccepted("0-9");
            valeur->setText("");
            child<rt::TextField>(bloc + ".titre")->setText("F = ");
        }
        for (const char* cb : {"cb3", "cb4"})
            if (child(cb))
                remplir(*this, cb, {"La fréquence est divisée par 2", "La fréquence ne change pas",
                                    "La fréquence est multipliée par 2"});
    });
}

QuestionTP5::QuestionTP5()
{
    frameScript(1, [this] {
        stop();
        remplir(*this, "cb1", {"Oui", "Non"});
        remplir(*this, "cb2", {"N'importe quelle note", "Uniquement à partir du Do", "A partir du Do et du Ré",
                               "A partir du Do et du Fa", "A partir du Do du Fa et du Sol"});
        remplir(*this, "cb3", {"De la force de frappe sur la touche", "Du pianiste", "De l'écart de ton entre les notes"});
    });
}

QuestionTP8::QuestionTP8()
{
    frameScript(1, [this] {
        stop();
        remplir(*this, "cb1", {"Toutes : Do, Ré, Mi, Fa, Sol...", "Uniquement à partir du Do",
                               "Uniquement à partir du Do et du Ré", "Uniquement à partir du Do et du Fa",
                               "Uniquement à partir du Do du Fa et du Sol"});
        remplir(*this, "cb2", {"De n'utiliser que les touches blanches", "De n'utiliser que les touches noires",
                               "D'utiliser les touches blanches et noires"});
    });
}

}  // namespace tp310
