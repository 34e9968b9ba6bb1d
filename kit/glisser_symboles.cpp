/*
 * Runs the drag and drop of numbered symbols. Frame 1 places them and attaches their handlers; a
 * press records the symbol's number and starts its drag, and a release ends the drag and hands the
 * symbol to the derived panel's `deposer`.
 */
#include "glisser_symboles.h"

#include "nom_instance.h"

namespace kit {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag2
}

GlisserSymboles::GlisserSymboles(rt::Rect zone, Symboles symboles) : zoneGliss(zone), symboles_(symboles)
{
    members().expose("noDrag", &noDrag);
    frameScript(1, [this] { demarrer(); });
}

void GlisserSymboles::demarrer()
{
    stop();
    if (auto smiley = child<rt::Clip>("smiley")) {
        smiley->gotoAndStop(2);
        smiley->setVisible(false);
    }
    for (unsigned k = symboles_.premier; k <= symboles_.dernier; ++k) {
        auto d = child<rt::Clip>(nomSymbole(k));
        // A number with no symbol on the panel is skipped, so the range may have gaps.
        if (!d) continue;
        reposer(*d, k);
        d->setHandCursor(true);
        d->on(rt::Ev::Press, this, &GlisserSymboles::placerDipole);
        d->on(rt::Ev::Release, this, &GlisserSymboles::poserDipole);
    }
}

void GlisserSymboles::placerDipole(rt::Event& e)
{
    auto* d = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (!d) return;
    noDrag = chiffreDuNom(*d, kPlaceDuNumero);
    d->gotoAndStop(1);
    if (symboles_.leverPendantGlisse) setChildIndex(d, numChildren() - 1);
    d->startDrag(false, zoneGliss);
}

void GlisserSymboles::poserDipole(rt::Event& e)
{
    auto* d = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (!d) return;
    d->stopDrag();
    // The number is read again from the dropped symbol itself, not taken from `noDrag`.
    deposer(*d, chiffreDuNom(*d, kPlaceDuNumero));
    if (!symboles_.marquerAuDepot) return;
    // The verdict comes after `deposer`, so it counts the symbol just dropped.
    if (auto smiley = child<rt::Clip>("smiley")) smiley->gotoAndStop(placementJuste() ? 1 : 2);
}

}  // namespace kit
