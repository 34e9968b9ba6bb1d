/*
 * Registers frame scripts and exposes fields in the clips' constructors; the scripts do their work
 * later, when a frame is shown. They hold a clip on a chosen frame, steer a nested clip, or arm a
 * button. On a test card, showing one of its eight frames lowers ctrlDepart and a click raises it,
 * and the screen code polls that flag to run the test.
 */
#include "classes.h"

#include "kit/etiquette_inerte.h"

namespace tc310 {

AnimUnique::AnimUnique()
{
    // The frame count is known once the symbol is bound, which is before frame 1 is shown.
    frameScript(1, [this] {
        // arme_ keeps a return to frame 1 from registering the stop again. A clip of one frame is
        // left alone, since its last frame is frame 1 itself.
        if (arme_ || totalFrames() <= 1) return;
        arme_ = true;
        frameScript(totalFrames(), [this] { stop(); });
    });
}

TubeVide::TubeVide()
{
    members().expose("abscisse", &abscisse);
    members().expose("ordonnee", &ordonnee);
    kit::figerAvecEtiquetteInerte(*this);
}

LiquidTubBleu::LiquidTubBleu()
{
    frameScript(1, [this] { stop(); });
    frameScript(kPlein, [this] {
        stop();
        if (auto p = child<rt::Clip>("precipite")) p->stop();
    });
}

Flacon::Flacon()
{
    kit::figerAvecEtiquetteInerte(*this);
    frameScript(2, [this] { child<rt::Clip>("mainBouchon")->gotoAndStop(1); });
    frameScript(12, [this] { child<rt::Clip>("mainBouchon")->gotoAndStop(2); });
    frameScript(23, [this] { child<rt::Clip>("mainBouchon")->gotoAndStop(1); });
    frameScript(kOuvert, [this] { stop(); });
}

PHmet::PHmet()
{
    kit::figerAvecEtiquetteInerte(*this);
}

RecIons::RecIons()
{
    members().expose("ctrlDepart", &ctrlDepart);
    for (int f = 1; f <= 8; ++f) frameScript(f, [this] { armer(); });
}

void RecIons::armer()
{
    ctrlDepart = false;
    child("bt_Reponse")->on(rt::Ev::Click, this, &RecIons::donnerDepart);
}

void RecIons::donnerDepart()
{
    ctrlDepart = true;
}

}  // namespace tc310
