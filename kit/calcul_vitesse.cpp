/*
 * Turns the height of a sliding cursor into a frame of the panel. Going to the first frame of a
 * group shows the cursor; moves over it then pick one of the group's four views. A press starts
 * the drag, and a release ends it even when it happens off the cursor.
 */
#include "calcul_vitesse.h"

#include <vector>

#include "garde.h"

namespace kit {

namespace {

// First frames of the groups that a zone of the triangle leads to.
const std::vector<int>& groupesAtteints(CalculVitesse::Copie c)
{
    static const std::vector<int> standard{2, 6, 10};
    static const std::vector<int> tp410{2, 10, 14};
    return c == CalculVitesse::Copie::TP410 ? tp410 : standard;
}

}  // namespace

CalculVitesse::CalculVitesse(Copie copie) : copie_(copie)
{
    members().expose("absCurseur", &absCurseur);
    members().expose("ordCurseur", &ordCurseur);
    members().expose("hautCurseur", &hautCurseur);
    frameScript(1, [this] {
        // The TC404 copy attaches its cursor handlers in entrerGroupe instead.
        if (copie_ != Copie::TC404) {
            montrerCurseur(false);
            attacherCurseur();
        }
        poserGlissiere();
    });
    // Just the first frame of a group gets this set-up, so a group has to be entered there for the
    // cursor to appear.
    for (int f : groupesAtteints(copie_))
        frameScript(f, [this] { entrerGroupe(); });
}

void CalculVitesse::poserGlissiere()
{
    absCurseur = -290;
    ordCurseur = 48;
    hautCurseur = 60;
    // Width 0 holds the cursor at x -290; height 60 lets y run from 48 to 108.
    glissiere = {absCurseur, ordCurseur, 0, hautCurseur};
}

void CalculVitesse::attacherCurseur()
{
    auto c = child("curseur");
    c->setHandCursor(true);
    attacherGarde(*c, rt::Ev::Press, this, &CalculVitesse::deplacerCurseur);
    attacherGarde(*c, rt::Ev::Release, this, &CalculVitesse::arreterCurseur);
    attacherGarde(*c, rt::Ev::Move, this, &CalculVitesse::donnerExplications);
}

void CalculVitesse::montrerCurseur(bool shown)
{
    child("curseur")->setVisible(shown);
    child("expliCurseur")->setVisible(shown);
}

void CalculVitesse::entrerGroupe()
{
    montrerCurseur(true);
    if (copie_ == Copie::TC404) attacherCurseur();
}

void CalculVitesse::deplacerCurseur()
{
    child("curseur")->startDrag(false, glissiere);
    relachement_.attacher(this, &CalculVitesse::arreterCurseur);
}

void CalculVitesse::arreterCurseur()
{
    child("curseur")->stopDrag();
    relachement_.detacher();
}

int CalculVitesse::baseDuGroupe() const
{
    // Any of the four views leads back to the group's first frame: frame 8 gives 6. Frame 1 counts
    // with the group at 2.
    int f = currentFrame();
    if (f < 6) return 2;
    if (f < 10) return 6;
    if (f < 14) return 10;
    return 14;
}

int CalculVitesse::vuePourOrdonnee(double y)
{
    if (y < 58) return 0;
    if (y > 58 && y < 78) return 1;
    if (y > 78 && y < 98) return 2;
    if (y > 98) return 3;
    return -1;
}

void CalculVitesse::donnerExplications()
{
    if (copie_ == Copie::TC404 && currentFrame() == 1) return;
    int vue = vuePourOrdonnee(child("curseur")->y());
    // On frame 8 with the cursor at y 70, base 6 plus view 1 shows frame 7. At exactly 78 the view
    // is -1 and the frame stays.
    if (vue >= 0) gotoAndStop(baseDuGroupe() + vue);
}

}  // namespace kit
