#pragma once

#include "ecoute_relachement.h"
#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace kit {

// Explanation panel `calculVitesse` (instance `clipExplication`, beside the triangle).
// Frame 1 is idle; frames 2-5, 6-9, 10-13 and 14-17 are the four views of one quantity.
// The pupil leafs through a group with the vertical slider `curseur` (hint `expliCurseur`);
// the triangle chooses the group. The host shows frame 1 and stops the panel in its
// screen set-up, shows or hides it, and may read its current frame.
//
// Symbols: `calculVitesse_TC404`, `calculVitesse_TP305`, `calculVitesse_TP410`
// (the TP410 panel also holds the clip `relation`, which only the lab drives).
class CalculVitesse : public rt::Clip {
public:
    enum class Copie { TC404, TP305, TP410 };

    explicit CalculVitesse(Copie copie = Copie::TC404);

    // The track, set on frame 1: the cursor slides at x absCurseur from ordCurseur down hautCurseur.
    double absCurseur = -290;
    double ordCurseur = 48;
    double hautCurseur = 60;
    rt::Rect glissiere{-290, 48, 0, 60};

    // Handlers on the cursor.
    void deplacerCurseur();
    void arreterCurseur();
    void donnerExplications();

    // The view (0 to 3) for a cursor at y, or -1 on a band edge, where the view does not change.
    static int vuePourOrdonnee(double y);

private:
    void poserGlissiere();
    void attacherCurseur();
    void montrerCurseur(bool shown);
    void entrerGroupe();
    int baseDuGroupe() const;

    Copie copie_;
    EcouteRelachement relachement_;
};

class CalculVitesseTC404 : public CalculVitesse {
public:
    CalculVitesseTC404() : CalculVitesse(Copie::TC404) {}
};
class CalculVitesseTP305 : public CalculVitesse {
public:
    CalculVitesseTP305() : CalculVitesse(Copie::TP305) {}
};
class CalculVitesseTP410 : public CalculVitesse {
public:
    CalculVitesseTP410() : CalculVitesse(Copie::TP410) {}
};

}  // namespace kit
