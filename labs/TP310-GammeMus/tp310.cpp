/*
 * Assembles the lab's main clip: the constructor registers the screens, keypads and exposed
 * values, and the helpers place the computer and write text for those screens.
 */
#include "tp310.h"

#include "kit/lab_params.h"
#include "messages.h"
#include "platform/core/text_field.h"

namespace tp310 {

TP310::TP310() : ActiviteTP(kit::labParams("TP310"), messagesTP310())
{
    exposerParties(members());
    members().expose({{"ctrlCorrige", &ctrlCorrige}, {"avancement", &avancement}});
    definirMethodes();
    definirEtapes();
    placerClaviers(placesClavier());
    // The command only raises the flag.
    commande("corriger", [this] { ctrlCorrige = true; });
}

void TP310::placerOrdi(double echelle, double x, double y, bool accueil, int graphique)
{
    auto o = clip("ordi");
    o->setScale(echelle);
    o->setPosition(x, y);
    o->child("accueil")->setVisible(accueil);
    auto g = clip("ordi.graphique");
    g->setVisible(true);
    g->gotoAndStop(graphique);
}

void TP310::ecrireQuatreLignes()
{
    // Empty lines keep their row, so a message in ligne2 alone stays on the second row. The extra
    // break sets ligne4 apart from the others.
    child<rt::TextField>("affichage")->setText(ligne1 + "\n" + ligne2 + "\n" + ligne3 + "\n\n" + ligne4);
}

void TP310::ecrireBulle(const std::string& texte)
{
    masquerA("bulleExplic", 25, 50);
    child<rt::TextField>("bulleExplic.etiquette")->setText(texte);
}

rt::Ref<rt::Clip> TP310::clip(const std::string& chemin, std::source_location where) const
{
    return child<rt::Clip>(chemin, where);
}

}  // namespace tp310
