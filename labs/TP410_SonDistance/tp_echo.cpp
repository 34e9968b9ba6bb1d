/*
 * Lets the pupil shout and hear an echo, then asks three questions about it. crierOn starts the
 * shout clip, and sequenceSonore, polled at the head of each actualiserImg10 pass, chains the echo
 * to its end and moves the wave pictures along with the sounds. A first full echo leads from etape
 * 0 to 1, where waves are allowed; the returning wave of a later shout leads to 2, and the
 * question sheet follows.
 */
#include "kit/arreter_sur_image.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "tp410.h"

namespace tp410 {

void TP410::definirImg10()
{
    auto e = ecranDe({"btIndex", "btFin"}, &TP410::initialiserImg10, &TP410::actualiserImg10);
    e.listes = {"aniQuest1.cb1", "aniQuest1.cb2", "aniQuest1.cb3"};
    e.notation.tp = 1;
    e.notation.ligneInvite = 2;
    e.notation.items = {
        {"aniQuest1.smiley1", [this] { return choix("aniQuest1.cb1") == 2; }},
        {"aniQuest1.smiley2", [this] { return choix("aniQuest1.cb2") == 0; }},
        {"aniQuest1.smiley3", [this] { return choix("aniQuest1.cb3") == 0; }},
    };
    definirEcran(10, e);
}

void TP410::initialiserImg10()
{
    preparerTP();
    child<rt::Clip>("echo.cri")->gotoAndStop(1);
    for (const char* nom : {"bruit1", "bruit2", "echo.ondAller", "echo.ondRetour"}) {
        kit::arreterSurImage(*this, nom, 1, false);
    }
    kit::arreterSurImage(*this, "aniQuest1", 2, false);
    child("echo.cri")->on(rt::Ev::Press, this, &TP410::crierOn);
}

// Restarts the shout and rewinds the echo, so a new press cuts an echo still playing. The outgoing
// wave is launched only from etape 1 on; the first shout is heard without it.
void TP410::crierOn()
{
    child<rt::Clip>("echo.cri")->gotoAndStop(2);
    child<rt::Clip>("bruit1")->gotoAndPlay(10);
    child<rt::Clip>("bruit2")->gotoAndStop(1);
    if (etape > 0) {
        auto aller = child<rt::Clip>("echo.ondAller");
        aller->setVisible(true);
        aller->gotoAndPlay(1);
    }
}

// The shout ends, the echo starts; from the second shout on the waves follow the sounds.
void TP410::sequenceSonore()
{
    auto cri = child<rt::Clip>("bruit1");
    auto echo = child<rt::Clip>("bruit2");
    auto aller = child<rt::Clip>("echo.ondAller");
    auto retour = child<rt::Clip>("echo.ondRetour");
    if (echo->currentFrame() == echo->totalFrames()) echo->stop();
    if (cri->currentFrame() == cri->totalFrames()) {
        // Rewinding the shout keeps this branch from firing again on the next pass, which would
        // restart the echo endlessly.
        cri->gotoAndStop(1);
        echo->gotoAndPlay(10);
        child<rt::Clip>("echo.cri")->gotoAndStop(1);
    }
    if (etape <= 0) return;
    // Tested one frame before the end because the block above has already sent a finished shout
    // back to frame 1; on the last frame itself this condition could no longer hold.
    if (cri->currentFrame() == cri->totalFrames() - 1) {
        aller->setVisible(false);
        aller->gotoAndStop(1);
    }
    // Frame 10 is where the echo is started, so finding it there marks its beginning and launches
    // the returning wave.
    if (echo->currentFrame() == 10) {
        retour->setVisible(true);
        retour->gotoAndPlay(1);
    }
    if (echo->currentFrame() == echo->totalFrames()) {
        retour->setVisible(false);
        retour->gotoAndStop(1);
    }
}

void TP410::actualiserImg10()
{
    sequenceSonore();
    auto echo = child<rt::Clip>("bruit2");
    if (etape == 0) {
        ecrireLignes("mess_TP10", "", "mess_TP11", "");
        for (const char* nom : {"echo.ondAller", "echo.ondRetour"}) {
            child<rt::Clip>(nom)->gotoAndStop(1);
            child(nom)->setVisible(false);
        }
        // The echo was rewound to frame 1 at the start, so its last frame means one complete shout
        // and echo.
        if (echo->currentFrame() == echo->totalFrames()) etape = 1;
        return;
    }
    if (etape == 1) {
        ecrireLignes("mess_TP12", "mess_TP13", "", "mess_TP14");
        // The returning wave needs another shout, since the first one showed no waves. mess_TP04
        // then replaces the mess_TP14 just written in the fourth line.
        if (child("echo.ondRetour")->visible()) {
            bouton("btQuestions")->setVisible(true);
            ligne4 = message("mess_TP04");
            etape = 2;
        }
        return;
    }
    // The sheet stays closed until btVerif is visible; after validation it remains open even if
    // that button is hidden.
    if (!ctrlValid && !bouton("btVerif")->visible()) return;
    auto feuille = child<rt::Clip>("aniQuest1");
    feuille->setVisible(true);
    feuille->gotoAndStop(2);
    for (int k = 1; k <= 3; ++k)
        feuille->child<rt::TextField>("etiquette" + std::to_string(k))->setText(message("mess_Q1" + std::to_string(k)));
    noterEnDirect();
}

}  // namespace tp410
