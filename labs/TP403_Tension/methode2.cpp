/*
 * Lets the user choose one of five multimeter hook-ups and shows its wiring, explanation and
 * reading. Hovering over a button stores its number in `noBt`, pressing copies that into `etape`,
 * and the update function uses `etape` as an index into the table of hook-ups. The plugs move only
 * on a change of step, while texts, selector and bulb are recomputed on each update.
 */
#include "multimet_boutons.h"
#include "numero_cible.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"
#include "tp403.h"

namespace tp403 {

namespace {

// Index of the digit in the button's name: in "bt3" the 3 is character 2.
constexpr std::size_t kPlaceDuNumero = 2;  // bt3
const char* const kRepos = "Bornes de branchement";

// One hook-up of the multimeter on the Méthode 2 circuit.
struct Branchement2 {
    bool cond1, cond2;
    const char* rouge;  // test point of the red plug; nullptr: at home
    const char* noir;
    double decalage;
    const char* ligne1;
    const char* ligne2;
    const char* ligne3;
    bool enDerivation;  // the selector may be turned
    bool inverse;       // against the current: the reading shows a minus sign
};

// The index is the value of `etape`: row 0 is the start with both plugs at home, rows 1 to 5
// belong to the buttons bt1 to bt5. When `rouge` is nullptr, `noir` and `decalage` are not read.
const Branchement2 kBranchements[] = {
    {true, true, nullptr, nullptr, 0, "mess_MD20", "mess_MD21", "mess_MD01", false, false},
    {false, true, "cible2", "cible1", 5, "mess_MD24", "mess_MD25", "", false, false},
    {true, true, "cible2", "cible3", 20, "mess_MD22", "mess_MD23", "", true, false},
    {true, false, "cible3", "cible5", 5, "mess_MD24", "mess_MD25", "", false, false},
    {true, true, "cible1", "cible5", 20, "mess_MD22", "mess_MD23", "", true, false},
    {true, true, "cible3", "cible2", 5, "mess_MD22", "mess_MD23", "", true, true},
};

}  // namespace

void TP403::initialiserMet2()
{
    preparerMethode();
    preparerAppareils({.generateur = 2, .boitier = 2, .calibre = 1, .selecteurLibre = false});
    child<rt::Clip>("lampe1")->gotoAndStop(1);
    child<rt::Clip>("lampe1.ampoule")->gotoAndStop(2);
    child("condRouge")->setMouseChildren(false);
    child("condNoir")->setMouseChildren(false);
    child<rt::TextField>("aniMet2.etiquette")->setText(kRepos);
    etape = 0;
    // No row has index -1, so the first update is sure to place the plugs.
    noBranchement_ = -1;
    ecrireLignes("mess_MD20", "mess_MD21", "", "");
    for (int b = 1; b <= 5; ++b) {
        auto bt = child("aniMet2.bt" + std::to_string(b));
        bt->on(rt::Ev::Enter, this, &TP403::expliBranch);
        bt->on(rt::Ev::Press, this, &TP403::allerBranch);
        bt->on(rt::Ev::Leave, this, &TP403::expliRien);
    }
}

void TP403::expliBranch(rt::Event& e)
{
    unsigned b = numeroDeLaCible(e, kPlaceDuNumero, 5);
    // 0 means the event's target gave no usable number; `noBt` then keeps its value.
    if (b == 0) return;
    noBt = int(b);
    child<rt::TextField>("aniMet2.etiquette")->setText(message("mess_MD21" + std::to_string(b)));
}

void TP403::expliRien() { child<rt::TextField>("aniMet2.etiquette")->setText(kRepos); }

// Relies on expliBranch having run on entering the button, as the press itself doesn't look at
// which button was hit. Leaving a button resets only the label, not `noBt`.
void TP403::allerBranch() { etape = noBt; }

void TP403::actualiserMet2()
{
    // Shows the lines as the previous update left them, since they are recomputed further down.
    // initialiserMet2 fills them so that the first display isn't blank.
    child<rt::TextField>("affichage")->setText(ligne1 + "\n" + ligne2 + "\n\n" + ligne3 + "\n" + ligne4);
    child<rt::TextField>("etiquetEtape")->setText(rt::numberToText(etape));
    // Protects the table access below, which has exactly six rows.
    if (etape < 0 || etape > 5) return;
    const auto& b = kBranchements[etape];
    if (etape == 0) {
        child("cible1")->setY(248);
        child("cible5")->setY(248);
        child("cible2")->setY(338);
        child("cible3")->setY(338);
    }
    child("cond1")->setVisible(b.cond1);
    child("cond2")->setVisible(b.cond2);
    // The plugs move only when the hook-up changes, so the cables are not redrawn at every tick.
    if (noBranchement_ != etape) {
        noBranchement_ = etape;
        if (b.rouge) {
            placerFiche("condRouge", b.rouge, b.decalage);
            placerFiche("condNoir", b.noir, b.decalage);
        } else {
            ramenerFiches();
        }
    }
    ligne1 = message(b.ligne1);
    ligne2 = message(b.ligne2);
    ligne3 = message(b.ligne3);
    ligne4.clear();

    auto selecteur = child<MultimetBoutons>("multimetre.boutons");
    auto ecran = child<rt::TextField>("multimetre.boutons.affichage");
    // Where the selector may not be turned, it is also forced to frame 1 and the display is
    // emptied, so no reading survives from an earlier hook-up.
    selecteur->activer(b.enDerivation);
    if (!b.enDerivation) {
        selecteur->gotoAndStop(1);
        ecran->setText("");
    } else {
        // the sign and each range's digits as the TP screens' multimeter shows them
        const std::string moins = b.inverse ? "- " : "";
        // Frames 5 to 7 are the voltage ranges and 2 to 4 the current ranges. Step 5 on frame 6
        // shows "- 6.02", step 2 shows "6.02".
        switch (selecteur->currentFrame()) {
            case 7:
                ecran->setText(moins + "6.0");
                ligne3 = message("mess_MD233");
                break;
            case 6:
                ecran->setText(moins + "6.02");
                ligne3 = message("mess_MD231");
                break;
            case 5:
                ecran->setText(moins + "1______");
                ligne3 = message("mess_MD232");
                break;
            case 2: case 3: case 4:
                ecran->setText(moins + "1______");
                ligne3.clear();
                ligne4 = message("mess_MD235");
                break;
            default:
                ecran->setText("");
                ligne3.clear();
                break;
        }
        // Limited to frames 5 and up so that it can't overwrite the message set for frames 2 to 4,
        // which the bulb depends on below.
        if (b.inverse && selecteur->currentFrame() >= 5) ligne4 = message("mess_MD234");
    }
    // The bulb is decided by comparing texts, so `mess_MD235` must stay non-empty and different
    // from `mess_MD234`, or the bulb would take frame 1 on the wrong ranges.
    child<rt::Clip>("lampe1.ampoule")->gotoAndStop(ligne4 == message("mess_MD235") ? 1 : 2);
}

}  // namespace tp403
