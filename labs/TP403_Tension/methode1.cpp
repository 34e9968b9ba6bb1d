#include "numero_cible.h"
#include "tp403.h"

namespace tp403 {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag2
constexpr int kDebut[] = {0, 1, 15, 30};
constexpr int kFin[] = {0, 14, 29, 45};
constexpr int kAspectFinal[] = {0, 1, 2, 2};
}

void TP403::initialiserMet1()
{
    preparerMethode();
    child<rt::Clip>("aniMet1")->gotoAndStop(1);
    etape = 0;
    ecrireLigne("mess_MD10", "", "mess_MD01", "");
    for (int s = 1; s <= 3; ++s) {
        auto d = child("aniMet1.drag" + std::to_string(s));
        d->setHandCursor(true);
        d->on(rt::Ev::Press, this, &TP403::resetAniM1);
        d->on(rt::Ev::Release, this, &TP403::jouerAniM1);
    }
}

void TP403::resetAniM1(rt::Event& e)
{
    unsigned s = numeroDeLaCible(e, kPlaceDuNumero, 3);
    if (s == 0) return;
    etape = 0;
    child<rt::Clip>("aniMet1")->gotoAndStop(kDebut[s]);
}

void TP403::jouerAniM1(rt::Event& e)
{
    if (unsigned s = numeroDeLaCible(e, kPlaceDuNumero, 3)) etape = int(s);
}

void TP403::actualiserMet1()
{
    auto ani = child<rt::Clip>("aniMet1");
    if (etape == 0) {
        for (int s = 1; s <= 3; ++s) child<rt::Clip>("aniMet1.drag" + std::to_string(s))->gotoAndStop(1);
        ligne1 = message("mess_MD10");
        return;
    }
    if (etape < 1 || etape > 3) return;
    ligne1 = message("mess_MD1" + std::to_string(etape));
    if (ani->currentFrame() < kFin[etape]) {
        ani->nextFrame();
    } else {
        ani->stop();
        child<rt::Clip>("aniMet1.drag" + std::to_string(etape))->gotoAndStop(kAspectFinal[etape]);
    }
}

}  // namespace tp403
