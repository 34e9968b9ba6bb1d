#include "bloc_reponse.h"

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace kit {

BlocReponse::BlocReponse()
{
    // Filters typing only: the lab's own writes (a keypad buffer such as "1.5") go in unchanged.
    frameScript(1, [this] { child<rt::TextField>("valeur")->setAccepted("0-9"); });
}

void remplirListe(rt::DisplayObject& feuille, const std::string& liste, std::initializer_list<const char*> entrees)
{
    auto cb = feuille.child<rt::ComboBox>(liste);
    cb->removeAll();
    for (const char* e : entrees) cb->addItem(e);
}

}  // namespace kit
