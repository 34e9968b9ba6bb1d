/*
 * Rewinds the lumps whenever the sugar hand is on frame 1, and loops the stirring hand while its
 * exposed turn counter grows.
 */
#include "mains_sucre.h"

namespace tc509 {

MainMorceauSucre::MainMorceauSucre()
{
    frameScript(1, [this] {
        stop();
        child<rt::Clip>("mainD0")->gotoAndStop(1);
    });
}

MainAgitateur22::MainAgitateur22()
{
    members().expose("compteur", &compteur);
    frameScript(1, [this] { compteur = 0; });
    frameScript(2, [this] { child<rt::Clip>("agitateur0")->gotoAndStop(3); });
    frameScript(5, [this] { ++compteur; });
    frameScript(17, [this] { gotoAndPlay(5); });
}

}  // namespace tc509
