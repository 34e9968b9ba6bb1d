/*
 * Checks the balancing of the methane equation by counting atoms. Each update reads the four
 * coefficients, fills the table with the atoms on either side, and compares the two sides to set
 * the step that the next update's texts and smiley follow.
 */
#include "equilibrage.h"
#include "kit/arreter_sur_image.h"
#include "platform/core/text_field.h"
#include "tc406.h"

namespace tc406 {

void TC406::initialiserImg7()
{
    kit::arreterSurImage(*this, "tableau", 10, false);
    child<rt::Clip>("equilMolec")->gotoAndStop(1);
    kit::arreterSurImage(*this, "equilMolec.smiley", 2, false);
    etape = 0;
}

void TC406::actualiserImg7()
{
    auto smiley = child<rt::Clip>("equilMolec.smiley");
    if (etape == 0) {
        ecrireLignes("mess_MD50", "mess_MD51", "mess_MD52", "");
        smiley->gotoAndStop(2);
    } else {
        ecrireLignes("", "mess_MD54", "", "mess_MD01");
        child("tableau")->setVisible(true);
        smiley->gotoAndStop(1);
        smiley->setVisible(true);
    }
    auto k = [this](const char* s) { return child<CoeffMolec>(std::string("equilMolec.") + s)->k; };
    int r1 = k("coeffR1"), r2 = k("coeffR2"), p1 = k("coeffP1"), p2 = k("coeffP2");
    auto cellule = [this](const char* nom, int v) {
        child<rt::TextField>(std::string("tableau.") + nom)->setText(std::to_string(v));
    };
    // Rows 1 to 3 count carbon, hydrogen and oxygen. With coefficients 1, 2, 2, 1 both sides read
    // 1, 4, 4, so the equation balances.
    cellule("r1", r1);
    cellule("r2", 4 * r1);
    cellule("r3", 2 * r2);
    cellule("p1", p2);
    cellule("p2", 2 * p1);
    cellule("p3", p1 + 2 * p2);
    auto texte = [this](const char* nom) { return child<rt::TextField>(std::string("tableau.") + nom)->text(); };
    // Recomputed on each run, so upsetting a balanced equation returns the step to 0.
    etape = texte("r1") == texte("p1") && texte("r2") == texte("p2") && texte("r3") == texte("p3") ? 1 : 0;
}

void TC406::montrerTableau()
{
    // The command is registered for the whole lab, so it acts only on this method's screen.
    if (currentFrame() == 7) child("tableau")->setVisible(true);
}

void TC406::masquerTableau()
{
    if (currentFrame() == 7) child("tableau")->setVisible(false);
}

}  // namespace tc406
