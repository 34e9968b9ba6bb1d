/*
 * Runs the equipment screen, where thirteen items are dragged between a shelf and a bench. A drop
 * has two outcomes, the item's own bench spot or its own shelf spot, both taken from one table.
 * The marking keeps no record of moves: it compares each item's x with that table, so positions
 * are the only state of the answer. The update shows prompts until the answer is validated, then
 * the smiley and, for a perfect choice, the animated balance and spatula.
 */
#include <cctype>
#include <string>

#include "kit/nom_instance.h"
#include "platform/core/text_field.h"
#include "tc509.h"

namespace tc509 {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag13
// Numbering starts at 10 so that every name ends in two digits: row 0 is `drag10` and row 12 is
// `drag22`.
constexpr int kPremier = 10, kNombre = 13;

struct Materiel {
    const char* nom;
    double xMaison, yMaison, xBanc, yBanc;
    bool utile;
};
// A row's place fixes its instance name, so rows cannot be reordered alone. Shelf x and bench x
// must differ within a row, since x alone tells the two places apart.
constexpr Materiel kMateriel[kNombre] = {
    {"Tube à dégagement 1 coude", 390, 110, 65, 225, false},
    {"Ballon", 455, 120, 130, 235, false},
    {"Réchaud et bain-marie", 530, 110, 205, 225, false},
    {"Bécher d'eau", 605, 110, 280, 225, true},
    {"Tube à dégagement 4 coudes", 405, 195, 75, 290, false},
    {"Coupelle de soluté", 460, 195, 130, 290, true},
    {"Verre à pied", 515, 195, 185, 290, false},
    {"Tube à essais vide", 560, 195, 235, 290, false},
    {"Bécher vide", 605, 195, 280, 290, false},
    {"Balance", 410, 270, 80, 355, true},
    {"Agitateur", 480, 270, 150, 355, true},
    {"Spatule", 545, 270, 215, 355, true},
    {"Erlenmeyer", 600, 270, 270, 355, false},
};
// Criteria B to F: the beaker of water, the dish, the balance, the stirrer, the spatula.
constexpr int kUtiles[] = {3, 5, 9, 10, 11};

std::string nomItem(int index) { return "drag" + std::to_string(index + kPremier); }

// The item's number is the two characters after "drag".
int indexDe(const rt::DisplayObject& o)
{
    std::string chiffres = kit::caractereDuNom(o, kPlaceDuNumero) + kit::caractereDuNom(o, kPlaceDuNumero + 1);
    // Checking for exactly two digits first means `std::stoi` cannot throw on an odd name.
    if (chiffres.size() != 2 || !std::isdigit(static_cast<unsigned char>(chiffres[0])) ||
        !std::isdigit(static_cast<unsigned char>(chiffres[1])))
        return -1;
    int index = std::stoi(chiffres) - kPremier;
    // -1 stands for an unknown item: `drag23` would give 13, one past the last row.
    return index >= 0 && index < kNombre ? index : -1;
}
}

void TC509::definirTP1()
{
    auto e = ecranDe({"btIndex", "btFin", "btVerif"}, &TC509::initialiserImg10, &TC509::actualiserImg10);
    e.notation.tp = 1;
    // Halves the six possible points, rounding up: 6 and 5 give 3, 4 and 3 give 2, 2 and 1 give 1.
    e.notation.regle = [](unsigned points) { return (points + 1) / 2; };
    // The first criterion rewards leaving the useless items on the shelf. It also asks for one
    // useful item on the bench, otherwise an untouched screen would earn the point.
    e.notation.items.push_back({"", [this] {
        bool inutilesRanges = true, unUtile = false;
        for (int i = 0; i < kNombre; ++i) {
            if (!kMateriel[i].utile && !aLaMaison(i)) inutilesRanges = false;
            if (kMateriel[i].utile && surBanc(i)) unUtile = true;
        }
        return inutilesRanges && unUtile;
    }});
    for (int i : kUtiles) e.notation.items.push_back({"", [this, i] { return surBanc(i); }});
    definirEcran(10, e);
}

// Exact comparison is meant: resets and drops write these very table values.
bool TC509::surBanc(int index) const { return child(nomItem(index))->x() == kMateriel[index].xBanc; }

bool TC509::aLaMaison(int index) const { return child(nomItem(index))->x() == kMateriel[index].xMaison; }

// Stricter than the marking items, as all thirteen must be right at once; it decides the smiley
// and the final animation.
bool TC509::materielJuste() const
{
    for (int i = 0; i < kNombre; ++i)
        if (kMateriel[i].utile ? !surBanc(i) : !aLaMaison(i)) return false;
    return true;
}

void TC509::initialiserImg10()
{
    preparerTexte();
    masquerA("afficheNote_TP", 270, 327);
    child<rt::TextField>("materiel")->setText("");
    child("smiley")->setVisible(false);
    for (int i = 0; i < kNombre; ++i) {
        auto o = child<rt::Clip>(nomItem(i));
        o->gotoAndStop(1);
        o->setPosition(kMateriel[i].xMaison, kMateriel[i].yMaison);
        o->on(rt::Ev::Enter, this, &TC509::nomMatosOn);
        o->on(rt::Ev::Leave, this, &TC509::nomMatosOff);
        o->on(rt::Ev::Press, this, &TC509::dragMatos);
        o->on(rt::Ev::Release, this, &TC509::dropMatos);
    }
    etape = 0;
    ecrireLignes("mess_TP10", "mess_TP11", "", "mess_TP12");
}

void TC509::nomMatosOn(rt::Event& e)
{
    if (!e.currentTarget) return;
    int i = indexDe(*e.currentTarget);
    if (i >= 0) child<rt::TextField>("materiel")->setText(kMateriel[i].nom);
}

void TC509::nomMatosOff() { child<rt::TextField>("materiel")->setText(""); }

void TC509::dragMatos(rt::Event& e)
{
    if (e.currentTarget) e.currentTarget->startDrag(false);
}

void TC509::dropMatos(rt::Event& e)
{
    auto* o = e.currentTarget;
    if (!o) return;
    o->stopDrag();
    int i = indexDe(*o);
    if (i < 0) return;
    auto zone = child("contener");
    // Touching the container anywhere is enough, and the item then goes to its own spot rather
    // than staying where it was let go.
    if (zone && o->hitTestObject(*zone))
        o->setPosition(kMateriel[i].xBanc, kMateriel[i].yBanc);
    else
        o->setPosition(kMateriel[i].xMaison, kMateriel[i].yMaison);
}

void TC509::actualiserImg10()
{
    bool juste = materielJuste();
    auto smiley = child<rt::Clip>("smiley");
    smiley->gotoAndStop(juste ? 1 : 2);
    if (!ctrlValid) {
        smiley->setVisible(false);
        // Nothing here puts `etape` back to 0, so the prompt to verify stays even if the items
        // return to the shelf.
        for (int i = 0; i < kNombre; ++i)
            if (surBanc(i)) etape = 1;
        noterEnDirect();
        if (etape == 1)
            ecrireLignes("mess_TP10", "mess_TP12", "", "mess_TP01");
        else
            ecrireLignes("mess_TP10", "mess_TP11", "", "mess_TP12");
        return;
    }
    noterEnDirect();
    smiley->setVisible(true);
    ligne4.clear();
    bouton("btIndex")->setVisible(false);
    child<rt::Clip>("drag18")->gotoAndStop(1);
    // These two numbers are rows 9 and 11 of the table, the balance and the spatula.
    auto balance = child<rt::Clip>("drag19");
    auto spatule = child<rt::Clip>("drag21");
    if (juste) {
        balance->gotoAndStop(2);
        // Play is requested only while frames remain, so an update that finds the spatula on its
        // last frame holds it there.
        if (spatule->currentFrame() < spatule->totalFrames())
            spatule->play();
        else
            spatule->stop();
    } else {
        balance->gotoAndStop(1);
        spatule->gotoAndStop(1);
    }
}

}  // namespace tc509
