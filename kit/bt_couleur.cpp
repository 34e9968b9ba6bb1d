/*
 * Frame 1 attaches the handlers that switch the three frames; release and leave both return to
 * rest.
 */
#include "bt_couleur.h"

namespace kit {

BtCouleur::BtCouleur()
{
    frameScript(1, [this] {
        stop();
        // Keeps the caption from taking the mouse in place of the button.
        child("texteOption")->setMouseEnabled(false);
        on(rt::Ev::Enter, this, &BtCouleur::allerImg2);
        on(rt::Ev::Press, this, &BtCouleur::allerImg3);
        on(rt::Ev::Release, this, &BtCouleur::allerImg1);
        on(rt::Ev::Leave, this, &BtCouleur::allerImg1);
    });
}

void BtCouleur::allerImg1() { gotoAndStop(1); }
void BtCouleur::allerImg2() { gotoAndStop(2); }
void BtCouleur::allerImg3() { gotoAndStop(3); }

}  // namespace kit
