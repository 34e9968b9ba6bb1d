/*
 * Drives the bench from the hand's timeline: chosen frames switch the water jet and the bench
 * meter, which belong to the parent clip, and set the frame of the hand's own pipette clip. A
 * missing parent or child is skipped, so the animation runs on without it.
 */
#include "main_deplacement.h"

namespace tc311 {

MainEnDeplacement::MainEnDeplacement()
{
    frameScript(1, [this] {
        stop();
        montrer("filetEau", false);
        montrer("phMetre", true);
    });
    frameScript(2, [this] { pipette(1); });
    frameScript(7, [this] {
        pipette(2);
        montrer("phMetre", false);
    });
    frameScript(16, [this] { montrer("filetEau", true); });
    frameScript(17, [this] { pipette(4); });
    frameScript(18, [this] { pipette(5); });
    frameScript(25, [this] { montrer("filetEau", false); });
    frameScript(28, [this] { pipette(2); });
    frameScript(36, [this] { stop(); });
}

void MainEnDeplacement::montrer(const char* nom, bool visible)
{
    if (!parent()) return;
    if (auto o = parent()->child(nom)) o->setVisible(visible);
}

void MainEnDeplacement::pipette(int frame)
{
    if (auto p = child<rt::Clip>("mainPip")) p->gotoAndStop(frame);
}

}  // namespace tc311
