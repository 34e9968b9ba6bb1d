/*
 * Runs the screen where six signs are put in the order of the measurement. Signs start in a pile,
 * and a drop places one in a numbered slot or back at its home height. Placing a sign evicts those
 * it overlaps, which keeps one sign per slot. Marking then compares heights only, so no separate
 * record of the order exists. The first drop sets `etape` to 1, which makes the update offer the
 * verify button.
 */
#include "kit/nom_instance.h"
#include "platform/core/text_field.h"
#include "tc509.h"

namespace tc509 {

namespace {
constexpr std::size_t kPlaceDuNumero = 8;  // pancarte3
constexpr int kSignes = 6;
constexpr double kX3 = 340;
// Home heights by sign number, with entry 0 unused. Read from the top, the pile goes 6, 2, 5, 4,
// 3, 1, so it does not give the order away.
constexpr double kY3[kSignes + 1] = {0, 360, 280, 340, 320, 300, 260};
const char* const kConsignes[kSignes + 1] = {
    "",
    "Mesurer le volume de solvant dans le bécher",
    "Poser le bécher sur la balance et tarer",
    "Verser petit à petit le soluté dans le bécher en agitant",
    "Arrêter de verser dès que la solution est saturée ",
    "Noter la masse affichée sur la balance",
    "Calculer la solubilité",
};
const rt::Rect kZoneGliss1{300, 60, 40, 320};

std::string signe(int k) { return "pancarte" + std::to_string(k); }
std::string emplacement(int k) { return "conteneur" + std::to_string(k); }
}

void TC509::definirTP2()
{
    auto e = ecranDe({"btFin"}, &TC509::initialiserImg11, &TC509::actualiserImg11, kit::MiseEnLignes::Aucune);
    e.notation.tp = 2;
    // Six points give 2, three to five give 1, fewer give 0.
    e.notation.regle = [](unsigned points) { return points / 3; };
    e.notation.ligneRenseignement = 0;
    for (int k = 1; k <= kSignes; ++k)
        e.notation.items.push_back({emplacement(k) + ".smiley", [this, k] { return signeJuste(k); }});
    definirEcran(11, e);
}

void TC509::initialiserImg11()
{
    preparerTexte();
    // left of the signs' pile, above the beaker, so that it covers no sign
    masquerA("afficheNote_TP", 40, 245);
    ecrireBulle({"mess_R20", "mess_R21", "mess_R22", "mess_R23", "mess_R24", "mess_R25", "mess_R26", "mess_R27"}, {7});

    auto balance = child<rt::Clip>("balance");
    balance->gotoAndStop(1);
    child("balance.bt_OnOff")->setMouseEnabled(false);
    child("balance.bt_Tare")->setMouseEnabled(false);
    if (auto lecture = child<rt::TextField>("balance.etiquette1")) lecture->setText("00.00");  // a balance switched on
    child<rt::Clip>("coupelle")->gotoAndStop(1);
    child<rt::Clip>("becher")->gotoAndStop(1);
    auto main = child<rt::Clip>("becher.main");
    main->stop();
    main->setVisible(false);
    child<rt::Clip>("becher.liquide")->gotoAndStop(1);
    child<rt::Clip>("becher.trouble")->gotoAndStop(1);

    for (int k = 1; k <= kSignes; ++k) {
        auto p = child(signe(k));
        child<rt::TextField>(signe(k) + ".etiquette")->setText(kConsignes[k]);
        p->setPosition(kX3, kY3[k]);
        p->setHandCursor(true);
        p->on(rt::Ev::Press, this, &TC509::glisserPancarte);
        p->on(rt::Ev::Release, this, &TC509::placerPancarte);
        // The slot's label is the digit in its own name: `conteneur3` has its 3 at index 9.
        child<rt::TextField>(emplacement(k) + ".etiquette")->setText(kit::caractereDuNom(*child(emplacement(k)), 9));
        child<rt::Clip>(emplacement(k) + ".smiley")->gotoAndStop(2);
    }
    etape = 0;
    ecrireLignes("mess_TP20", "mess_TP21", "mess_TP22", "");
}

void TC509::glisserPancarte(rt::Event& e)
{
    auto* p = e.currentTarget;
    if (!p) return;
    noBt = int(kit::chiffreDuNom(*p, kPlaceDuNumero));
    mettreDessus(p->name());
    p->startDrag(false, kZoneGliss1);
}

void TC509::placerPancarte(rt::Event& e)
{
    auto* p = e.currentTarget;
    if (!p) return;
    p->stopDrag();
    etape = 1;
    int k = int(kit::chiffreDuNom(*p, kPlaceDuNumero));
    bool pose = false;
    // The lowest-numbered slot touched wins when a sign overlaps two. Copying the slot's exact
    // position is what lets the marking compare with equality.
    for (int s = 1; s <= kSignes && !pose; ++s) {
        auto c = child(emplacement(s));
        if (c && p->hitTestObject(*c)) {
            p->setPosition(c->x(), c->y());
            pose = true;
        }
    }
    if (!pose && k >= 1 && k <= kSignes) p->setPosition(kX3, kY3[k]);
    // The sign takes the slot: whatever it now covers goes home.
    for (int autre = 1; autre <= kSignes; ++autre) {
        auto o = child(signe(autre));
        // The sign overlaps itself, so without this skip it would be sent home straight after
        // being placed.
        if (!o || o.is(p)) continue;
        // A neighbour still in the pile may match too, but it is only put back where it already
        // stands.
        if (o->hitTestObject(*p)) o->setPosition(kX3, kY3[autre]);
    }
}

// Steps 1 and 2 may be swapped.
bool TC509::signeJuste(int k) const
{
    double y = child(signe(k))->y();
    auto yDe = [this](int s) { return child(emplacement(s))->y(); };
    // Signs 1 and 2 cannot both pass from one slot, since placing the second evicts the first.
    if (k <= 2) return y == yDe(1) || y == yDe(2);
    return y == yDe(k);
}

void TC509::actualiserImg11()
{
    // Composed from the lines as they stand on entry; those chosen further down reach this layout
    // at the next update.
    champ("affichage")->setText(ligne1 + "\n\n" + ligne2 + "\n" + ligne3 + "\n\n" + ligne4);
    if (etape == 1) bouton("btVerif")->setVisible(true);
    noterEnDirect();
    if (!ctrlValid) {
        ecrireLignes("mess_TP20", "mess_TP21", "mess_TP22", etape == 1 ? "mess_TP03" : "");
    } else {
        // Full marks select `message001`, anything less `message004`.
        ecrireLignes(notAffiche == maxAffiche ? "message001" : "message004", "", "", "");
    }
    auto bulle = child("bulleExplic");
    // The count must be above 0 because the index is one less and would otherwise be negative.
    if (bulle->visible() && nombreOccurences > 0) setChildIndex(bulle.get(), nombreOccurences - 1);
}

}  // namespace tc509
