/*
 * Gives two clips their frame scripts: one counts its loops and leaves after the fifth, the other
 * freezes the wheels of six scooter snapshots.
 */
#include "exemples.h"

namespace tp507 {

namespace {
constexpr int kFinDuTour = 47, kToursMax = 5;
constexpr int kArretInstantanes = 51, kInstantanes = 6;
}  // namespace

Horloge::Horloge()
{
    members().expose("noCycle", &noCycle);
    frameScript(1, [this] { noCycle = 0; });
    frameScript(kFinDuTour, [this] {
        ++noCycle;
        if (noCycle < kToursMax) {
            // Back to image 2, not 1: image 1 resets noCycle and the loop would never end.
            gotoAndPlay(2);
        } else {
            gotoAndStop(kFinDuTour + 1);
        }
    });
}

ScootRoulAcc::ScootRoulAcc()
{
    frameScript(kArretInstantanes, [this] {
        for (int k = 1; k <= kInstantanes; ++k)
            for (const char* roue : {".r1", ".r2"}) child<rt::Clip>("scooter" + std::to_string(k) + roue)->stop();
    });
}

}  // namespace tp507
