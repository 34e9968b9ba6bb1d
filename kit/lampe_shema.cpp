/*
 * Stops the lamp on its first frame and writes its label there from one character of its instance
 * name; a name too short leaves only the "L".
 */
#include "lampe_shema.h"

#include "nom_instance.h"
#include "platform/core/text_field.h"

namespace kit {

LampeShema::LampeShema(Copie copie) : copie_(copie)
{
    frameScript(1, [this] { demarrer(); });
}

void LampeShema::demarrer()
{
    stop();
    auto etiquette = child<rt::TextField>("etiquette");
    if (copie_ == Copie::TP403) etiquette->setText("L " + caractereDuNom(*this, 4));
    else etiquette->setText("L" + caractereDuNom(*this, 6));
}

}  // namespace kit
