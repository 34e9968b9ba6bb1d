/*
 * Runs the panel where models are dragged onto zones. demarrer() resets the marks, arms each model
 * and sends it home; a press then records the model in noMolec and starts the drag, and the
 * release snaps it to a zone or returns it home. No list of occupied zones is kept: the positions
 * on the panel are the state, and TC310::zoneJuste() reads them by overlap.
 */
#include "modeles.h"

#include <string>

namespace tc310 {

DragMoleculesTP::DragMoleculesTP()
{
    members().expose("noMolec", &noMolec);
    frameScript(1, [this] { demarrer(); });
}

rt::Ref<rt::DisplayObject> DragMoleculesTP::modele(int numero) const
{
    return child("mol" + std::to_string(numero));
}

void DragMoleculesTP::demarrer()
{
    for (int i = 1; i <= kZones; ++i) child<rt::Clip>("smiley" + std::to_string(i))->gotoAndStop(2);
    for (int n = kPremier; n <= kDernier; ++n) {
        auto m = modele(n);
        m->setHandCursor(true);
        m->on(rt::Ev::Press, this, &DragMoleculesTP::dragMolec);
        m->on(rt::Ev::Release, this, &DragMoleculesTP::dropMolec);
        renvoyer(n);
    }
}

void DragMoleculesTP::renvoyer(int numero)
{
    // Model 101 uses X0[1], so slot 0 is padding. Models 102 and 103 share x = 75 and lie on top
    // of each other at home.
    modele(numero)->setPosition(X0[std::size_t(numero - 100)], Y0);
}

void DragMoleculesTP::dragMolec(rt::Event& e)
{
    auto* m = e.currentTarget;
    if (!m || m->name().size() != 6) return;
    // In a name such as mol104, the three characters from position 3 give 104; the length test
    // above ensures they are there.
    int n = std::stoi(m->name().substr(3, 3));
    if (n < kPremier || n > kDernier) return;
    noMolec = n;
    m->startDrag(false, zonGliss);
    // The bounds may leave the pointer off the model: a release anywhere drops it.
    relachement_.attacher(this, &DragMoleculesTP::dropMolec);
}

void DragMoleculesTP::dropMolec()
{
    relachement_.detacher();
    if (noMolec < kPremier || noMolec > kDernier) return;
    auto m = modele(noMolec);
    // One release may arrive both from the model and from the wider listener. The second call
    // finds the drag already ended and leaves the model where it was put.
    if (!m->isDragged()) return;
    m->stopDrag();
    bool place = false;
    // The lowest-numbered zone touched wins, even if the model covers a later one more.
    for (int i = 1; i <= kZones && !place; ++i) {
        auto z = child("zone" + std::to_string(i));
        if (z && m->hitTestObject(*z)) {
            m->setPosition(z->x(), z->y());
            place = true;
        }
    }
    if (!place) renvoyer(noMolec);
    // Overlap is measured at the dropped model's final position, so this must follow the snap or
    // the return home.
    for (int n = kPremier; n <= kDernier; ++n)
        if (n != noMolec && modele(n)->hitTestObject(*m)) renvoyer(n);
}

}  // namespace tc310
