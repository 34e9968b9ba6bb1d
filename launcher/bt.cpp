/*
 * Doubles its scale on enter and restores it on leave or release. The base scale is taken once, so
 * a zoomed size can't become the new base.
 */
#include "bt.h"

namespace launcher {

Bt::Bt()
{
    members().expose("echX", &echX);
    members().expose("echY", &echY);
    frameScript(1, [this] {
        if (!demarre_) demarrer();
    });
}

void Bt::demarrer()
{
    demarre_ = true;
    echX = scaleX();
    echY = scaleY();
    stop();
    on(rt::Ev::Enter, this, &Bt::zoomer);
    on(rt::Ev::Leave, this, &Bt::dezoomer);
    on(rt::Ev::Release, this, &Bt::dezoomer);
}

void Bt::zoomer()
{
    setScaleX(2 * echX);
    setScaleY(2 * echY);
}

void Bt::dezoomer()
{
    setScaleX(echX);
    setScaleY(echY);
}

}  // namespace launcher
