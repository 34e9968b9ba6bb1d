/*
 * Lets the user drag models onto zones and keeps each model either on a zone or in its home slot.
 * A press records the model's number, and the release uses that number to place it and push away
 * whatever it overlaps. The panel with four zones also checks on each refresh whether all are
 * filled; the other one leaves that to its screen.
 */
#include "drag_molecules.h"

namespace tc406 {

namespace {
std::string nomModele(int n) { return "mol" + std::to_string(n); }
}  // namespace

DragMolecules::DragMolecules(bool tp) : tp_(tp)
{
    members().expose({{"noMolec", &noMolec}, {"Y0", &Y0}, {"ctrlPos1", &ctrlPos1}, {"ctrlPos2", &ctrlPos2},
                      {"ctrlPos3", &ctrlPos3}, {"ctrlPos4", &ctrlPos4}});
    frameScript(1, [this] {
        stop();
        preparer(true);
    });
    if (tp_)
        for (int f = 2; f <= 6; ++f) frameScript(f, [this] { preparer(false); });
}

void DragMolecules::preparer(bool armer)
{
    if (tp_) {
        // Index 0 is a filler, because model 101 uses X0[1] and model 112 uses X0[12].
        X0 = {0, 20, 63, 117, 163, 212, 272, 332, 378, 424, 476, 528, 580};
        Y0 = 210;
    } else {
        X0 = {0, 20, 63, 117, 163, 212, 272, 332, 378, 424, 498, 580};
        Y0 = 240;
    }
    ctrlPos1 = ctrlPos2 = ctrlPos3 = ctrlPos4 = false;
    for (int i = 1; i <= 4; ++i)
        if (auto smiley = child("smiley" + std::to_string(i))) smiley->setVisible(false);  // two or four zones
    for (int n = 101; n <= dernierModele(); ++n) {
        auto m = child(nomModele(n));
        // Handlers are attached on frame 1 only; the later frames just reset positions and flags.
        if (armer) {
            m->setHandCursor(true);
            m->on(rt::Ev::Press, this, &DragMolecules::dragMolec);
            m->on(rt::Ev::Release, this, &DragMolecules::dropMolec);
        }
        rentrer(n);
    }
    if (!tp_ && armer) on(rt::Ev::Refresh, this, &DragMolecules::actualiserDrag);
}

void DragMolecules::rentrer(int numero)
{
    // A number below 100 wraps to a huge index, so the size test rejects it too.
    auto i = std::size_t(numero - 100);
    if (i < X0.size()) child(nomModele(numero))->setPosition(X0[i], Y0);
}

void DragMolecules::rentrerTous()
{
    for (int n = 101; n <= dernierModele(); ++n) rentrer(n);
}

void DragMolecules::dragMolec(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    // Only names shaped like mol101 pass; the digits from position 3 give 101.
    if (nom.size() != 6) return;
    noMolec = unsigned(std::stoi(nom.substr(3)));
    double h = tp_ ? 200 : 240;
    e.currentTarget->startDrag(false, rt::Rect{20, 20, 590, h});
    // The dragged model passes over the others.
    setChildIndex(e.currentTarget, numChildren() - 1);
}

void DragMolecules::dropMolec()
{
    if (noMolec < 101 || int(noMolec) > dernierModele()) return;
    auto m = child(nomModele(int(noMolec)));
    m->stopDrag();
    bool place = false;
    // The lowest-numbered zone touched wins when the model overlaps two.
    for (int z = 1; z <= zones() && !place; ++z) {
        auto zone = child("zone" + std::to_string(z));
        if (zone && m->hitTestObject(*zone)) {
            m->setPosition(zone->x(), zone->y());
            place = true;
        }
    }
    if (!place) rentrer(int(noMolec));
    // Runs after the final placement, so a model already on the chosen zone goes home and leaves
    // the newcomer there.
    for (int n = 101; n <= dernierModele(); ++n) {
        if (n == int(noMolec)) continue;
        auto autre = child(nomModele(n));
        if (autre->hitTestObject(*m)) rentrer(n);
    }
}

void DragMolecules::actualiserDrag()
{
    bool* drapeaux[] = {&ctrlPos1, &ctrlPos2, &ctrlPos3, &ctrlPos4};
    bool tous = true;
    for (int z = 1; z <= 4; ++z) {
        auto zone = child("zone" + std::to_string(z));
        bool occupe = false;
        // An absent zone counts as unoccupied, which keeps the marks hidden.
        for (int n = 101; n <= 111 && !occupe; ++n) occupe = zone && zone->hitTestObject(*child(nomModele(n)));
        *drapeaux[z - 1] = occupe;
        tous = tous && occupe;
    }
    for (int i = 1; i <= 4; ++i) child("smiley" + std::to_string(i))->setVisible(tous);
}

}  // namespace tc406
