/*
 * Draws a score as dots by choosing frames, one clip for the maximum and one for the points
 * earned.
 */
#include "score.h"

#include <algorithm>

namespace kit {

Score::Score()
{
    frameScript(1, [this] {
        stop();
        for (const char* nom : {"carre", "rond"})
            if (auto c = child<rt::Clip>(nom)) c->stop();
    });
}

void afficherScore(rt::DisplayObject* barre, unsigned noteTot, unsigned maxTot, bool montrer)
{
    if (!barre) return;
    auto carre = barre->child<rt::Clip>("carre");
    auto rond = barre->child<rt::Clip>("rond");
    bool avecMax = montrer && maxTot > 0;
    // Frame n draws n points, up to 32: a maximum of 40 stops on frame 32.
    carre->gotoAndStop(avecMax ? int(std::min(maxTot, unsigned(Score::kMaxPoints))) : 1);
    barre->setVisible(avecMax);
    bool avecPoints = montrer && noteTot > 0;
    rond->gotoAndStop(avecPoints ? int(std::min(noteTot, unsigned(Score::kMaxPoints))) : 1);
    rond->setVisible(avecPoints);
    barre->child("zero")->setVisible(!avecPoints);
    // A maximum of 20 gives 16 / 20 = 0.8, while 16 or less keeps scale 1; the inner `max` keeps
    // the divisor above zero.
    double echelle = std::min(1.0, double(Score::kParRang) / std::max(1u, maxTot));
    carre->child("points")->setScale(echelle);
    rond->child("points")->setScale(echelle);
}

}  // namespace kit
