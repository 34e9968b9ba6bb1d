/*
 * Plays one of three spans of the clip aniMet1, one frame per tick, while ligne1 describes it. The
 * lab's etape is the shared state: 0 keeps the symbols at rest, 1 to 3 picks a span. A press
 * rewinds through recommencer and returns to step 0; once etape is set again, actualiser advances
 * the clip to the span's end.
 */
#include "animation_symboles.h"

#include "nom_instance.h"

namespace kit::animation_symboles {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag2
// Indexed by symbol, entry 0 being a filler: symbol 2 runs from frame 15 to 29, then its own clip
// shows frame 2.
constexpr int kDebut[] = {0, 1, 15, 30};
constexpr int kFin[] = {0, 14, 29, 45};
constexpr int kAspectFinal[] = {0, 1, 2, 2};

rt::Ref<rt::Clip> dessin(ActiviteTP& lab, unsigned s) { return lab.child<rt::Clip>("aniMet1.drag" + std::to_string(s)); }
}  // namespace

void initialiser(ActiviteTP& lab)
{
    lab.child<rt::Clip>("aniMet1")->gotoAndStop(1);
    lab.etape = 0;
    for (unsigned s = 1; s <= 3; ++s) dessin(lab, s)->setHandCursor(true);
}

unsigned symbole(const rt::Event& e)
{
    if (!e.currentTarget) return 0;
    unsigned s = chiffreDuNom(*e.currentTarget, kPlaceDuNumero);
    return s <= 3 ? s : 0;
}

void recommencer(ActiviteTP& lab, unsigned s)
{
    if (s == 0 || s > 3) return;
    lab.etape = 0;
    lab.child<rt::Clip>("aniMet1")->gotoAndStop(kDebut[s]);
}

void actualiser(ActiviteTP& lab)
{
    auto ani = lab.child<rt::Clip>("aniMet1");
    if (lab.etape == 0) {
        for (unsigned s = 1; s <= 3; ++s) dessin(lab, s)->gotoAndStop(1);
        lab.ligne1 = lab.message("mess_MD10");
        return;
    }
    if (lab.etape < 1 || lab.etape > 3) return;
    lab.ligne1 = lab.message("mess_MD1" + std::to_string(lab.etape));
    if (ani->currentFrame() < kFin[lab.etape]) {
        ani->nextFrame();
    } else {
        ani->stop();
        dessin(lab, unsigned(lab.etape))->gotoAndStop(kAspectFinal[lab.etape]);
    }
}

}  // namespace kit::animation_symboles
