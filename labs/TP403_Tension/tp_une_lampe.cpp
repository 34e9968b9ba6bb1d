/*
 * Defines the screens of TP 2 to TP 4, where the pupil closes a switch, connects a voltmeter
 * across a lamp and types the reading. Marks come from the position of the leads and from the
 * typed value. A separate check of the whole set-up drives its own smiley and caption but adds no
 * points. Each update measures first, because that check compares the displayed reading with the
 * table.
 */
#include "kit/arreter_sur_image.h"
#include "platform/core/text_field.h"
#include "tables.h"
#include "tp403.h"

namespace tp403 {

namespace {
constexpr int kOuvert = 1;
}

void TP403::definirUneLampe(int frame, DonneesUneLampe d)
{
    kit::Ecran e;
    e.boutons = {"btQuestions", "btFin"};
    e.initialiser = [this, d] { initialiserUneLampe(d); };
    e.actualiser = [this, d] { actualiserUneLampe(d); };
    e.champs = {{"aniQuest1.reponse1.valeur"}};
    e.listes = {"aniQuest1.reponse1.cb"};
    e.notation.tp = d.tp;
    e.notation.ligneInvite = 2;
    // Correct leads and an exact value make 2 + 2 = 4 points, halved to 2. Leads the wrong way
    // round with an exact value make 3, which gives 1.
    e.notation.regle = [](unsigned points) { return points / 2; };
    auto valeur = [this, d] { return pointsValeur(1, d.exacte, d.approchee); };
    // The items for 2 points and for 1 point exclude each other, as each pair tests the same
    // score. The last item weighs 0, so it can show its smiley without changing the mark.
    e.notation.items = {
        {"", [this] { return pointsBranchement() == 2; }, 2},
        {"", [this] { return pointsBranchement() == 1; }, 1},
        {"aniQuest1.smiley1", [valeur] { return valeur() == 2; }, 2},
        {"", [valeur] { return valeur() == 1; }, 1},
        {"smileyMontage", [this, d] { return montageJuste(d); }, 0},
    };
    definirEcran(frame, e);
}

void TP403::initialiserUneLampe(const DonneesUneLampe& d)
{
    preparerBanc(d.tp, d.generateur, 2);
    child<rt::Clip>("lampe1")->gotoAndStop(1);
    child<rt::Clip>("lampe1.ampoule")->gotoAndStop(1);
    auto inter = child<rt::Clip>("inter");
    // The switch starts open, so the set-up check, which needs frame 2, fails until it has been
    // closed.
    inter->gotoAndStop(kOuvert);
    inter->setHandCursor(true);
    inter->on(rt::Ev::Press, this, &TP403::fermerInterrupteur);
    ecrireBulle(d.explications);
    preparerFeuille(3, 1);
    kit::arreterSurImage(*this, "smileyMontage", 1, false);
    child("etiquetteMontage")->setVisible(false);
}

// Only the exact pair B and C counts. A lead on another letter scores 0, even one that the reading
// table treats as giving the same voltage.
int TP403::pointsBranchement() const
{
    if (ctrlConduRouge == "B" && ctrlConduNoir == "C") return 2;
    if (ctrlConduRouge == "C" && ctrlConduNoir == "B") return 1;
    return 0;
}

bool TP403::montageJuste(const DonneesUneLampe& d) const
{
    // Index 1 relies on `uneLampe` putting the closed-switch group second. That holds for TP 2 to
    // TP 4, while the tables of later screens are laid out differently.
    const auto& lampe = tableDuTP(d.tp).groupes[1].valeurs;
    const char* attendu = d.calibreMontage == 5 ? lampe.calibre2V : lampe.calibre20V;
    // When the table has no reading for the chosen range, the display is expected to show
    // `valeurMaxi`. An empty `signe` is also required, along with the right selector position and
    // a closed switch.
    return pointsBranchement() == 2 && signe.empty() && valTension == (attendu ? attendu : valeurMaxi) &&
           child<rt::Clip>("multimetre.boutons")->currentFrame() == d.calibreMontage &&
           child<rt::Clip>("inter")->currentFrame() == 2;
}

void TP403::actualiserUneLampe(const DonneesUneLampe& d)
{
    mesurer(d.tp);
    if (etape == 0) ecrireLignes("mess_TP20", "mess_TP21", "mess_TP04", "");
    if (!ouvrirFeuille(3)) return;
    child<rt::TextField>("aniQuest1.etiquette1")->setText("\n" + message("mess_Q21"));
    if (!ctrlValid) {
        notTPA = pointsBranchement();
        notTPB = pointsValeur(1, d.exacte, d.approchee);
        // The set-up check brings no points, so the third part stays at 0.
        notTPC = 0;
    }
    noterQuestions();
    // the mark's caption shows with the mark, never alone
    child("etiquetteMontage")->setVisible(child("smileyMontage")->visible());
}

}  // namespace tp403
