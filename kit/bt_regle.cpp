#include "bt_regle.h"

#include "detenteur.h"
#include "nom_instance.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"

namespace kit {

namespace {
constexpr std::size_t kPlaceDuNumero = 7;  // btRegle1
}

BtRegle::BtRegle(Copie copie) : copie_(copie)
{
    members().expose("noBt", &noBt);
    if (copie_ == Copie::TC311) members().expose("ctrlUP", &ctrlUP);
    frameScript(1, [this] { demarrer(); });
}

void BtRegle::demarrer()
{
    if (copie_ == Copie::TC311) ctrlUP = false;
    auto etiquette = child<rt::TextField>("etiquette");
    etiquette->setMouseEnabled(false);
    etiquette->setText(caractereDuNom(*this, kPlaceDuNumero));
    setHandCursor(true);
    on(rt::Ev::Press, this, &BtRegle::allerEtape);
    noBt = chiffreDuNom(*this, kPlaceDuNumero);
    if (copie_ == Copie::TC311) {
        on(rt::Ev::Release, this, &BtRegle::CtrlUpToTrue);
        etiquette->setText(rt::numberToText(noBt));
    } else {
        noBt += 1;
    }
}

void BtRegle::allerEtape()
{
    if (copie_ == Copie::TC311) {
        ctrlUP = false;
        // A finger that slides off the button before lifting still ends the hold.
        relachement_.attacher(this, &BtRegle::CtrlUpToTrue);
    }
    auto* regle = clipParent(this);
    if (!regle) return;
    // Both copies show the ruler's frame k + 1 for the button numbered k.
    regle->gotoAndStop(copie_ == Copie::TC311 ? int(noBt) + 1 : int(noBt));
}

void BtRegle::CtrlUpToTrue()
{
    ctrlUP = true;
    relachement_.detacher();
}

}  // namespace kit
