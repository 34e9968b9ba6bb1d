/*
 * Runs the two melody steps, 5 and 8, in which the pupil plays a tune on the virtual piano, drags
 * a strip along the keys to start it elsewhere, then answers lists. On release the strip snaps to
 * the nearest allowed stop. The refresh methods light the staff from the piano's key states and
 * advance etape. They watch the clicks counted by contrAvancement, the strip's position and the
 * visibility of "Vérifier", after which noterQuestions takes over.
 */
#include <array>
#include <string>

#include "piano.h"
#include "platform/core/combo_box.h"
#include "tp310.h"

namespace tp310 {

namespace {
// The start has to remain one of the stops in both tables. The refresh methods compare the strip's
// x with it exactly to learn whether it has been moved.
constexpr double kXDepart = 347, kYBande = 270;
// the strip moves along x only, from 318 to 490
const rt::Rect kZoneGliss{318, kYBande, 172, 0};
// releases up to each bound snap to the stop below it; beyond the last, to the last stop
constexpr std::array<double, 6> kBornes5 = {332, 361, 389, 417, 446, 475};
constexpr std::array<double, 7> kArrets5 = {318, 347, 375, 403, 432, 461, 490};
// Step 8 allows fewer stops than the drag zone covers: a release at 320 goes to 347 and one at 490
// goes back to 461.
constexpr std::array<double, 4> kBornes8 = {361, 389, 417, 446};
constexpr std::array<double, 5> kArrets8 = {347, 375, 403, 432, 461};
// at 375 and 403 the strip numbers black keys, so that each step of the tune is one tone
constexpr std::array<int, 5> kImages8 = {1, 2, 3, 1, 1};

template <std::size_t N>
std::size_t arret(double x, const std::array<double, N>& bornes)
{
    // Counts the bounds lying strictly below x, so a release exactly on a bound goes to the lower
    // stop. With kBornes5, 350 passes only 332 and gives index 1, the stop at 347. Past the last
    // bound the result is N, which is why each stop table has one entry more than its bounds.
    std::size_t i = 0;
    while (i < N && x > bornes[i]) ++i;
    return i;
}

std::string cb(int k) { return "questionTP.cb" + std::to_string(k); }
}  // namespace

void TP310::definirMelodies()
{
    // The screen number is the step plus nine: 5 gives 14 and 8 gives 17.
    for (int n : {5, 8}) {
        kit::Ecran e;
        e.boutons = {"btIndex", "btFin"};
        e.mise = kit::MiseEnLignes::Aucune;
        e.notation.tp = n;
        const std::vector<int> justes = n == 5 ? std::vector<int>{1, 4, 2} : std::vector<int>{0, 2};
        for (std::size_t i = 0; i < justes.size(); ++i) {
            // Local copies, captured by value, because the marking lambdas run long after this
            // loop and its vector are gone.
            const int k = int(i) + 1, juste = justes[i];
            e.listes.push_back(cb(k));
            e.notation.items.push_back({"questionTP.smiley" + std::to_string(k),
                                        [this, k, juste] { return child<rt::ComboBox>(cb(k))->selectedIndex() == juste; }});
        }
        if (n == 5) {
            e.initialiser = [this] { initialiserImg14(); };
            e.actualiser = [this] { actualiserImg14(); };
        } else {
            e.initialiser = [this] { initialiserImg17(); };
            e.actualiser = [this] { actualiserImg17(); };
        }
        definirEcran(n + 9, e);
    }
}

void TP310::initialiserMelodie(int n)
{
    preparerEtape(n);
    clip("ordi")->gotoAndStop(1);
    // The sharps are on the staves of the melodies that have some.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15})
        if (auto note = clip("ordi.solfege.note" + std::to_string(k))) note->gotoAndStop(1);
    auto bande = clip("clairLune");
    bande->setPosition(kXDepart, kYBande);
    bande->gotoAndStop(1);
    child("questionTP")->setVisible(false);
}

void TP310::initialiserImg14()
{
    // Without this, a second visit would start with the old count and skip the playing stage.
    avancement = 0;
    initialiserMelodie(5);
    clip("ordi.solfege")->gotoAndStop(1);
    auto p = piano("ordi.pianoVirt");
    p->montrerMarque("not0", false);
    for (int k = 0; k <= 6; ++k) p->montrerMarque("diz" + std::to_string(k), false);
    for (int k = 1; k <= 3; ++k) p->child("not" + std::to_string(k))->on(rt::Ev::Click, this, &TP310::contrAvancement);
}

void TP310::initialiserImg17()
{
    initialiserMelodie(8);
    clip("ordi.solfege")->gotoAndStop(2);
    auto p = piano("ordi.pianoVirt");
    p->montrerMarque("not0", false);
    // Only black keys 1 to 5 take part in step 8, so the markers at both ends of the keyboard are
    // hidden.
    for (int k = 0; k <= 6; ++k) p->montrerMarque("diz" + std::to_string(k), k >= 1 && k <= 5);
    p->child("diz0.btNote")->setMouseEnabled(false);
}

// Once given its actions the strip keeps them, also after "Vérifier". It is taken by its handle,
// the rest of it letting presses through to the keys.
void TP310::armerBande(void (TP310::*poser)())
{
    auto poignee = child("clairLune.poignee");
    poignee->setHandCursor(true);
    poignee->on(rt::Ev::Press, this, &TP310::glisserChant1);
    poignee->on(rt::Ev::Release, this, poser);
}

void TP310::contrAvancement() { ++avancement; }

void TP310::glisserChant1() { child("clairLune")->startDrag(false, kZoneGliss); }

void TP310::poserChant1()
{
    auto bande = child("clairLune");
    // The drag ends before the snap, otherwise the strip would go on following the pointer.
    bande->stopDrag();
    bande->setX(kArrets5[arret(bande->x(), kBornes5)]);
}

void TP310::poserChant2()
{
    auto bande = clip("clairLune");
    bande->stopDrag();
    const std::size_t i = arret(bande->x(), kBornes8);
    bande->setX(kArrets8[i]);
    // The image follows the stop, not the release point: 390 gives index 2, so the strip moves to
    // 403 and shows image 3.
    bande->gotoAndStop(kImages8[i]);
}

void TP310::allumerPortee(bool diezes)
{
    auto p = piano("ordi.pianoVirt");
    for (std::size_t k = 1; k <= 8; ++k) clip("ordi.solfege.note" + std::to_string(k))->gotoAndStop(p->ctrlNot[k] ? 2 : 1);
    if (!diezes) {
        p->retirerDiez();
        return;
    }
    // The sharps are numbered from 11 on the staff, so black key 3 lights note13.
    for (std::size_t k = 1; k <= 5; ++k)
        clip("ordi.solfege.note" + std::to_string(10 + k))->gotoAndStop(p->ctrlDies[k] ? 2 : 1);
}

void TP310::actualiserImg14()
{
    ecrireLignesEspacees();
    allumerPortee(false);
    auto bande = child("clairLune");
    if (etape == 0) {
        ecrireLignes("mess_TP50", "mess_TP51", "mess_TP52", "");
        // Six clicks are as many as the first phrase of the tune has notes. Clicks on keys 1 to 3
        // count in whatever order they come.
        if (avancement >= 6) etape = 1;
    }
    // The stages are separate tests, not alternatives, so a stage reached in this pass is handled
    // at once by the tests below.
    if (etape >= 1) armerBande(&TP310::poserChant1);
    if (etape == 1) {
        ecrireLignes("mess_TP53", "mess_TP52", "", "");
        if (bande->x() != kXDepart) etape = 2;
    }
    if (etape == 2) {
        ecrireLignes("mess_TP53", "mess_TP52", "mess_TP06", "");
        bouton("btQuestions")->setVisible(true);
        // This comes after btQuestions is shown, because noterQuestions, run in the same pass, has
        // to hide it again.
        if (bouton("btVerif")->visible()) etape = 3;
    }
    if (etape == 3) noterQuestions();
}

void TP310::actualiserImg17()
{
    ecrireLignesEspacees();
    allumerPortee(true);
    auto bande = child("clairLune");
    armerBande(&TP310::poserChant2);
    if (etape == 0) {
        ecrireLignes("mess_TP80", "mess_TP81", "mess_TP82", "");
        if (bande->x() != kXDepart) etape = 1;
    }
    if (etape == 1) {
        // Only the fourth line changes; the first three keep the texts written at stage 0.
        ligne4 = message("mess_TP06");
        bouton("btQuestions")->setVisible(true);
        if (bouton("btVerif")->visible()) etape = 3;
    }
    if (etape == 3) noterQuestions();
}

}  // namespace tp310
