/*
 * Sends an instrument back to its home place and first frame.
 */
#include "panneau_instruments.h"

namespace kit {

void PanneauInstruments::ramener(rt::Clip& d, unsigned k) const
{
    d.setPosition(k >= 1 && k < X0.size() ? X0[k] : d.x(), Y0);
    d.gotoAndStop(1);
}

}  // namespace kit
