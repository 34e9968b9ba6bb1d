/*
 * Holds the answer key of the six TP screens and the marking set built on it. notation() pairs
 * each mark clip of a screen with a callback to juste(), which reads the sheet itself: list
 * positions through choix(), ticked boxes through cocheesSeules(), models lying on zones through
 * zoneJuste(), and the frames of the ion buttons. No result is stored, so an answer is judged as
 * it stands when the callback runs. noMetal picks the key where the right answer depends on the
 * metal.
 */
#include <string>

#include "kit/decimal.h"
#include "platform/core/combo_box.h"
#include "tc310.h"

namespace tc310 {

namespace {

// Right entries of the sheets' lists by metal: iron, zinc, aluminium.
struct ParMetal {
    int fer, zinc, aluminium;
    // A metal other than 1 or 2 takes the aluminium entry, 0 included.
    int de(int metal) const { return metal == 1 ? fer : metal == 2 ? zinc : aluminium; }
};

}  // namespace

int TC310::choix(const std::string& liste) const
{
    auto cb = child<rt::ComboBox>("questionTP." + liste);
    // -1 stands for a missing list as well as for one with nothing selected. No key below is -1,
    // so both count as wrong.
    return cb ? cb->selectedIndex() : -1;
}

bool TC310::juste(int tp, int item) const
{
    auto ph = [this](const char* cle) {
        return kit::egal(champ("questionTP.reponse1.valeur")->text(), kit::Decimal::of(cle));
    };
    // Screen and item form one number, so TP 3 item 2 is case 32, which requires item numbers
    // below 10. List keys are positions in the entries that QuestTP2 fills in, so reordering a
    // list there changes the right answer here.
    switch (tp * 10 + item) {
        case 11: return ph("1.8") && choix("cb11") == 0 && choix("cb12") == 2;
        case 12: return choix("cb21") == 0 && choix("cb22") == 1;
        case 13: return choix("cb31") == 4 && choix("cb32") == 5;
        case 14: return choix("cb41") == 1 && choix("cb42") == 1;
        case 21: return choix("cb1") == 1;
        case 22: return choix("cb2") == 0;
        case 23: return choix("cb3") == 2;
        case 24: return choix("cb4") == (noMetal == 1 ? 1 : 2);
        case 31: return ph("6.2") && choix("cb11") == 1 && choix("cb12") == 2;
        case 32: return choix("cb21") == 0 && choix("cb22") == 1;
        // With zinc (noMetal 2) the keys are 0 and 4, a white precipitate and zinc ions; with iron
        // they are 1 and 3, a green one and iron II ions.
        case 33: return choix("cb31") == ParMetal{1, 0, 0}.de(noMetal) && choix("cb32") == ParMetal{3, 4, 0}.de(noMetal);
        case 34: return choix("cb41") == 0 && choix("cb42") == ParMetal{1, 2, 0}.de(noMetal);
        case 41: return cocheesSeules("rea", 11, ParMetal{17, 20, 12}.de(noMetal));
        case 42: return cocheesSeules("pro", ParMetal{14, 15, 13}.de(noMetal), 16);
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56: return zoneJuste(item);
        case 61: return child<rt::Clip>("ionSpec.bt2")->currentFrame() == 2 &&
                        child<rt::Clip>("ionSpec.bt1")->currentFrame() == 1 &&
                        child<rt::Clip>("ionSpec.bt3")->currentFrame() == 1;
        case 62: return child<rt::Clip>("ionSpec.bt6")->currentFrame() == 2 &&
                        child<rt::Clip>("ionSpec.bt4")->currentFrame() == 1 &&
                        child<rt::Clip>("ionSpec.bt5")->currentFrame() == 1;
        default: return false;
    }
}

bool TC310::cocheesSeules(const std::string& colonne, int a, int b) const
{
    for (int box = 11; box <= 20; ++box) {
        auto c = child<rt::Clip>("aniReaPro." + colonne + ".rea" + std::to_string(box));
        if (!c) return false;
        // Ticked must equal expected for each box, so an extra tick fails just as a missing one
        // does: with 11 and 20 expected, box 15 on frame 2 returns false.
        if ((c->currentFrame() == 2) != (box == a || box == b)) return false;
    }
    return true;
}

bool TC310::chlorureDansZones(int a, int b) const
{
    auto dans = [this](int mol, int zone) {
        auto m = child("dragMolec.mol" + std::to_string(mol));
        auto z = child("dragMolec.zone" + std::to_string(zone));
        return m && z && z->hitTestObject(*m);
    };
    // The two chloride models are interchangeable, so both ways of placing them are tried.
    return (dans(102, a) && dans(103, b)) || (dans(103, a) && dans(102, b));
}

bool TC310::zoneJuste(int zone) const
{
    // Two chloride models side by side under one body count for one zone only.
    if ((zone == 2 && chlorureDansZones(1, 2)) || (zone == 6 && chlorureDansZones(5, 6))) return false;
    std::vector<int> justes;
    switch (zone) {
        case 1:
        case 2: justes = {102, 103, 105}; break;
        case 3: justes = {ParMetal{104, 101, 108}.de(noMetal)}; break;
        case 4: justes = {107}; break;
        // Zones 5 and 6 share this list, so their two products may be placed in either order. With
        // chloride in both, the check at the top fails zone 6 and leaves zone 5 right.
        default: justes = {102, 103, ParMetal{106, 110, 109}.de(noMetal)}; break;
    }
    auto z = child("dragMolec.zone" + std::to_string(zone));
    if (!z) return false;
    for (int mol : justes) {
        auto m = child("dragMolec.mol" + std::to_string(mol));
        if (m && z->hitTestObject(*m)) return true;
    }
    return false;
}

kit::Notation TC310::notation(int tp)
{
    kit::Notation n{.tp = tp};
    std::string feuille = tp <= 3 ? "questionTP" : tp == 4 ? "aniReaPro" : tp == 5 ? "dragMolec" : "ionSpec";
    int items = tp <= 3 ? 4 : tp == 5 ? 6 : 2;
    for (int i = 1; i <= items; ++i)
        n.items.push_back({.marque = feuille + ".smiley" + std::to_string(i), .juste = [this, tp, i] { return juste(tp, i); }});
    // In integer division, 3 right zones give (24 + 6) / 12 = 2 points, 4 give 38 / 12 = 3, and 6
    // give 54 / 12 = 4.
    if (tp == 5) {
        // Six zones marked on four points: k x 4 / 6, halves upward.
        n.regle = [](unsigned k) { return unsigned((k * 4 * 2 + 6) / 12); };
    }
    return n;
}

}  // namespace tc310
