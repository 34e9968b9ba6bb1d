/*
 * Sets up and captions the TP introduction screen: one method puts its clips in their starting
 * state, the other rewrites the four text lines on each run.
 */
#include "tc406.h"

namespace tc406 {

void TC406::initialiserImg10()
{
    ecrireNumeroTP(numeroDuTP);
    child("no_TP")->setVisible(false);
    masquerA("afficheNote_TP", 270, 327);
    masquerA("bulleExplic", 25, 50);
    child<rt::Clip>("animTranfo")->gotoAndStop(1);
}

void TC406::actualiserImg10()
{
    ligne1 = message("mess_TP04");
    ligne2 = "";
    ligne3 = message("mess_TP05");
    for (const char* m : {"mess_TP06", "mess_TP07", "mess_TP08", "mess_TP09"}) ligne3 += "\n" + message(m);
    ligne4 = message("mess_TP03");
}

}  // namespace tc406
