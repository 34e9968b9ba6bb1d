#include "kit/nom_instance.h"
#include "tp305.h"

namespace tp305 {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag2
constexpr int kDebut[] = {0, 1, 15, 30};
constexpr int kFin[] = {0, 14, 29, 45};
constexpr int kAspectFinal[] = {0, 1, 2, 2};

unsigned numeroDuSymbole(const rt::Event& e)
{
    if (!e.currentTarget) return 0;
    unsigned s = kit::chiffreDuNom(*e.currentTarget, kPlaceDuNumero);
    return s <= 3 ? s : 0;
}
}

void TP305::definirMethodes()
{
    auto methode = [this](int frame, void (TP305::*init)(), void (TP305::*maj)(), kit::MiseEnLignes mise) {
        kit::Ecran e;
        e.boutons = {"btIndex"};
        e.initialiser = [this, init] { (this->*init)(); };
        e.actualiser = [this, maj] { (this->*maj)(); };
        e.mise = mise;
        definirEcran(frame, e);
    };
    methode(2, &TP305::initialiserImg2, &TP305::actualiserImg2, kit::MiseEnLignes::LigneVide);
    methode(3, &TP305::initialiserImg3, &TP305::actualiserImg3, kit::MiseEnLignes::Suivies);
    methode(4, &TP305::initialiserImg4, &TP305::actualiserImg4, kit::MiseEnLignes::Suivies);
}

void TP305::initialiserImg2()
{
    preparerMethode();
    child<rt::Clip>("aniMet1")->gotoAndStop(1);
    etape = 0;
    ecrireLignes("mess_MD10", "", "mess_MD01", "");
    for (int s = 1; s <= 3; ++s) {
        auto d = child("aniMet1.drag" + std::to_string(s));
        d->setHandCursor(true);
        d->on(rt::Ev::Press, this, &TP305::resetAniM1);
        d->on(rt::Ev::Release, this, &TP305::jouerAniM1);
    }
}

void TP305::resetAniM1(rt::Event& e)
{
    unsigned s = numeroDuSymbole(e);
    if (s == 0) return;
    etape = 0;
    child<rt::Clip>("aniMet1")->gotoAndStop(kDebut[s]);
}

void TP305::jouerAniM1(rt::Event& e)
{
    if (unsigned s = numeroDuSymbole(e)) etape = int(s);
}

void TP305::actualiserImg2()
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

}  // namespace tp305
