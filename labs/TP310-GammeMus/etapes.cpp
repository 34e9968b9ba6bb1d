#include "platform/core/numbers.h"
#include "platform/core/text_field.h"
#include "tp310.h"

namespace tp310 {

// Steps 2 to 8 are not built yet: each keeps its set-up and the buttons it shows on entry,
// so that the series still leads to the final note.
void TP310::definirEtapes()
{
    definirEtape1();
    for (int n = 2; n <= 8; ++n) {
        kit::Ecran e;
        e.boutons = (n == 5 || n == 8) ? std::vector<std::string>{"btIndex", "btFin"}
                                       : std::vector<std::string>{"btFin"};
        e.initialiser = [this, n] { preparerEtape(n); };
        e.actualiser = [] {};
        definirEcran(n + 9, e);
    }
}

void TP310::preparerEtape(int n)
{
    numeroDuTP = n;
    maxTP[std::size_t(n)] = params().maxTP(n);
    etape = 0;
    ctrlValid = false;
    ctrlCorrige = false;
    preparerTexteEtClavier(90, 370);
    child<rt::TextField>("no_TP.etiqNo")->setText(rt::numberToText(n));
    child<rt::TextField>("no_TP.etiqDer")->setText(rt::numberToText(nombreDeTP));
    auto note = child("afficheNote_TP");
    note->setPosition(490, 70);
    note->setVisible(false);
    ecrireBulle(explications(n));
}

}  // namespace tp310
