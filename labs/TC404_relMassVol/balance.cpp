/*
 * Switches between frames 1 and 2 at each click and keeps both displays' visibility in step.
 */
#include "balance.h"

#include "kit/garde.h"

namespace tc404 {

Balance::Balance()
{
    frameScript(1, [this] {
        stop();
        montrerAfficheurs(false);
        if (auto bt = child("bt_OnOff")) kit::attacherGarde(*bt, rt::Ev::Click, this, &Balance::marcheArret);
    });
}

void Balance::marcheArret()
{
    // The frame is the on/off state, so it is read before gotoAndStop changes it.
    bool allumer = currentFrame() == 1;
    gotoAndStop(allumer ? 2 : 1);
    montrerAfficheurs(allumer);
}

void Balance::montrerAfficheurs(bool shown)
{
    child("etiquette1")->setVisible(shown);
    child("etiquette2")->setVisible(shown);
}

}  // namespace tc404
