/*
 * Hands gererPlans or retirer fixed lists of object names, one list for each phase of the bench
 * work. The pouring and pipette orders depend on the current frame, since the pair of tubes in use
 * changes with the screen.
 */
#include "tc310.h"

namespace tc310 {

// Fixed stacking orders of the bench, topmost first; the instructions always stay on top.

void TC310::plansBanc()
{
    gererPlans({"affichage", "supportBas", "etui", "acide", "phMetre", "supportGauche", "tub1", "tub2", "tub3", "tub4",
                "flac1", "flac2"});
}

void TC310::plansVerse()
{
    // Frame 10 works on tubes 1 and 2, which come just under supportBas; the idle pair goes behind
    // the pH meter.
    if (currentFrame() == 10)
        gererPlans({"affichage", "supportBas", "tub1", "tub2", "acide", "etui", "supportGauche", "phMetre", "tub3",
                    "tub4", "flac1", "flac2"});
    else
        gererPlans({"affichage", "supportBas", "tub3", "tub4", "acide", "etui", "supportGauche", "phMetre", "tub1",
                    "tub2", "flac1", "flac2"});
}

void TC310::plansPipette()
{
    if (currentFrame() == 10)
        gererPlans({"affichage", "supportBas", "tub1", "tub2", "flac1", "flac2", "mainPip", "acide", "etui",
                    "supportGauche", "phMetre", "tub3", "tub4"});
    else
        gererPlans({"affichage", "supportBas", "tub3", "tub4", "flac1", "flac2", "mainPip", "acide", "etui",
                    "supportGauche", "phMetre", "tub1", "tub2"});
}

void TC310::nettoyerScene()
{
    retirer({"supportBas", "tub1", "tub2", "tub3", "tub4", "flac1", "flac2", "mainPip", "acide", "etui",
             "supportGauche", "phMetre", "questionTP"});
}

// Same list as nettoyerScene, but with "solution" in place of "acide", for screen 11.
void TC310::nettoyerScene2()
{
    retirer({"supportBas", "tub1", "tub2", "tub3", "tub4", "flac1", "flac2", "mainPip", "solution", "etui",
             "supportGauche", "phMetre", "questionTP"});
}

}  // namespace tc310
