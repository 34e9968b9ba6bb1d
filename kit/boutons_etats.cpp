/*
 * Mouse events move a button between frames 1, 2 and 3. The base class holds the handlers, and
 * each subclass registers a frame 1 script that calls attacherEtats or attaches its own set.
 */
#include "boutons_etats.h"

#include "nom_instance.h"
#include "platform/core/text_field.h"

namespace kit {

BoutonEtats::BoutonEtats()
{
    frameScript(1, [this] {
        stop();
        setHandCursor(true);
    });
}

void BoutonEtats::attacherEtats()
{
    on(rt::Ev::Enter, this, &BoutonEtats::allerImg2);
    on(rt::Ev::Leave, this, &BoutonEtats::allerImg1);
    on(rt::Ev::Press, this, &BoutonEtats::allerImg3);
    on(rt::Ev::Release, this, &BoutonEtats::allerImg1);
}

void BoutonEtats::allerImg1() { gotoAndStop(1); }
void BoutonEtats::allerImg2() { gotoAndStop(2); }
void BoutonEtats::allerImg3() { gotoAndStop(3); }

BtNumeroBleu::BtNumeroBleu()
{
    frameScript(1, [this] {
        attacherEtats();
        auto numero = child<rt::TextField>("numero");
        // Keeps the label from taking the mouse in place of the button.
        numero->setMouseEnabled(false);
        // The index counts from 0: in `btAvis1`, 6 is the "1".
        numero->setText(caractereDuNom(*this, 6));
    });
}

BtEtats::BtEtats()
{
    frameScript(1, [this] { attacherEtats(); });
}

BtOvale::BtOvale()
{
    frameScript(1, [this] {
        echX = scaleX();
        echY = scaleY();
        child<rt::TextField>("etiquette")->setText("Go !");
        on(rt::Ev::Enter, this, &BtOvale::zoomer);
        on(rt::Ev::Enter, this, &BtOvale::survol_Bt);
        // Attached ahead of lacher_Bt, which returns to frame 1: if this script runs again there,
        // it must read the rest scale, or 1.2 would become the new base.
        on(rt::Ev::Leave, this, &BtOvale::dezoomer);
        on(rt::Ev::Leave, this, &BtOvale::lacher_Bt);
        on(rt::Ev::Release, this, &BtOvale::dezoomer);
        on(rt::Ev::Release, this, &BtOvale::lacher_Bt);
        on(rt::Ev::Press, this, &BtOvale::press_Bt);
    });
}

void BtOvale::zoomer()
{
    // Worked out from the rest scale, so repeated enters do not compound: 0.5 gives 0.6 each time.
    setScaleX(kZoom * echX);
    setScaleY(kZoom * echY);
}

void BtOvale::dezoomer()
{
    setScaleX(echX);
    setScaleY(echY);
}

}  // namespace kit
