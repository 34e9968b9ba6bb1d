#include "bt_boucle.h"

#include "platform/core/text_field.h"

namespace kit {

BtBoucle::BtBoucle()
{
    // Runs at every pass of the loop; attaching again changes nothing.
    frameScript(1, [this] {
        on(rt::Ev::Enter, this, &BtBoucle::afficherTexte);
        on(rt::Ev::Press, this, &BtBoucle::afficherTexte);
        on(rt::Ev::Leave, this, &BtBoucle::masquerTexte);
        on(rt::Ev::Release, this, &BtBoucle::masquerTexte);
    });
}

void BtBoucle::afficherTexte() { child<rt::TextField>("etiquette")->setText("Calculer"); }
void BtBoucle::masquerTexte() { child<rt::TextField>("etiquette")->setText(""); }

}  // namespace kit
