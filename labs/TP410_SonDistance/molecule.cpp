/*
 * Each constructor hooks a script to one frame, so the clip flags, stops or hides itself when
 * playback gets there.
 */
#include "molecule.h"

namespace tp410 {

BulleClp::BulleClp()
{
    members().expose("ctrlCycle", &ctrlCycle);
    frameScript(19, [this] { ctrlCycle = true; });
}

OrdiTablette::OrdiTablette()
{
    frameScript(1, [this] {
        stop();
        child<rt::Clip>("btEnregistre")->gotoAndStop(1);
    });
}

BruitTonerre::BruitTonerre()
{
    frameScript(1, [this] {
        stop();
        setVisible(false);
    });
}

}  // namespace tp410
