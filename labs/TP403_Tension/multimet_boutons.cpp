/*
 * Turns a click on one of seven numbered buttons into a jump to the frame with the same number, so
 * the current frame is the selected position. The one-lamp screens read that frame back when they
 * check the pupil's set-up.
 */
#include "multimet_boutons.h"

#include <string>

#include "numero_cible.h"

namespace tp403 {

namespace {
constexpr int kPositions = 7;
constexpr std::size_t kPlaceDuNumero = 2;  // bt5
}

MultimetBoutons::MultimetBoutons()
{
    frameScript(1, [this] {
        stop();
        for (int k = 1; k <= kPositions; ++k)
            child("bt" + std::to_string(k))->on(rt::Ev::Click, this, &MultimetBoutons::allerSurCalibre);
    });
}

void MultimetBoutons::allerSurCalibre(rt::Event& e)
{
    // A result of 0 means no usable button number and leaves the selector where it is; `bt5` gives
    // 5 and moves to frame 5.
    if (unsigned position = numeroDeLaCible(e, kPlaceDuNumero, kPositions)) gotoAndStop(int(position));
}

void MultimetBoutons::activer(bool oui)
{
    for (int k = 1; k <= kPositions; ++k) {
        auto bt = child("bt" + std::to_string(k));
        bt->setMouseEnabled(oui);
        bt->setHandCursor(oui);
    }
}

}  // namespace tp403
