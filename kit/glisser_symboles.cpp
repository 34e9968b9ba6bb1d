#include "glisser_symboles.h"

#include "nom_instance.h"

namespace kit {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag2
}

SymbolDrag::SymbolDrag(rt::Rect zone, Symbols symbols) : zoneGliss(zone), symbols_(symbols)
{
    members().expose("noDrag", &noDrag);
    frameScript(1, [this] { demarrer(); });
}

void SymbolDrag::demarrer()
{
    stop();
    if (auto smiley = child<rt::Clip>("smiley")) {
        smiley->gotoAndStop(2);
        smiley->setVisible(false);
    }
    for (unsigned k = symbols_.first; k <= symbols_.last; ++k) {
        auto d = child<rt::Clip>(symbolName(k));
        if (!d) continue;
        rest(*d, k);
        d->setHandCursor(true);
        d->on(rt::Ev::Press, this, &SymbolDrag::placerDipole);
        d->on(rt::Ev::Release, this, &SymbolDrag::poserDipole);
    }
}

void SymbolDrag::placerDipole(rt::Event& e)
{
    auto* d = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (!d) return;
    noDrag = chiffreDuNom(*d, kPlaceDuNumero);
    d->gotoAndStop(1);
    if (symbols_.raiseWhileDragged) setChildIndex(d, numChildren() - 1);
    d->startDrag(false, zoneGliss);
}

void SymbolDrag::poserDipole(rt::Event& e)
{
    auto* d = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (!d) return;
    d->stopDrag();
    drop(*d, chiffreDuNom(*d, kPlaceDuNumero));
    if (!symbols_.markOnDrop) return;
    if (auto smiley = child<rt::Clip>("smiley")) smiley->gotoAndStop(placementJuste() ? 1 : 2);
}

}  // namespace kit
