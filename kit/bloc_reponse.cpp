/*
 * Prepares the fields of a question sheet by path: preparerBloc sets the title, the value and its
 * typing filter, then leaves the unit list to remplirListe.
 */
#include "bloc_reponse.h"

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace kit {

BlocReponse::BlocReponse()
{
    // Filters typing only: the lab's own writes (a keypad buffer such as "1.5") go in unchanged.
    frameScript(1, [this] { child<rt::TextField>("valeur")->setAccepted("0-9"); });
}

void remplirListe(rt::DisplayObject& feuille, const std::string& liste, std::initializer_list<const char*> entrees,
                  std::source_location where)
{
    auto cb = feuille.child<rt::ComboBox>(liste, where);
    // Sheets come back on screen, so without this the entries would pile up at each visit.
    cb->removeAll();
    for (const char* e : entrees) cb->addItem(e);
}

void preparerBloc(rt::DisplayObject& feuille, const std::string& bloc, const char* titre, std::string_view accepte,
                  std::initializer_list<const char*> unites, std::source_location where)
{
    // nullptr skips the lookup too, so a block without a `titre` can be prepared.
    if (titre) feuille.child<rt::TextField>(bloc + ".titre", where)->setText(titre);
    auto valeur = feuille.child<rt::TextField>(bloc + ".valeur", where);
    valeur->setText("");
    valeur->setAccepted(accepte);
    remplirListe(feuille, bloc + ".cb", unites, where);
}

}  // namespace kit
