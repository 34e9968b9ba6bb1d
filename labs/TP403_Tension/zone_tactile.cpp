/*
 * Gives each test point its letter, found by asking the nearest parent that can supply one, and
 * then chooses which of two frames to show by that letter.
 */
#include "zone_tactile.h"

#include "kit/nom_instance.h"
#include "platform/core/text_field.h"

namespace tp403 {

namespace {
constexpr std::size_t kPlaceDuNumero = 5;  // cible3
}

ZoneTactileTexte::ZoneTactileTexte()
{
    frameScript(1, [this] { demarrer(); });
    frameScript(2, [this] { etiqueter(); });
}

void ZoneTactileTexte::etiqueter()
{
    auto etiquette = child<rt::TextField>("etiquette");
    etiquette->setMouseEnabled(false);
    std::string lettre;
    // The walk stops at the first parent that is a `HoteCibles`; without one the label stays
    // empty.
    for (auto* p = parent(); p; p = p->parent())
        if (auto* hote = dynamic_cast<const HoteCibles*>(p)) {
            lettre = hote->lettreCible(kit::chiffreDuNom(*this, kPlaceDuNumero));
            break;
        }
    etiquette->setText(lettre);
}

void ZoneTactileTexte::demarrer()
{
    stop();
    etiqueter();
    const std::string lettre = child<rt::TextField>("etiquette")->text();
    // The letter must be written before this test. Points C, E, F and G stay on frame 1; the
    // others, an empty label included, go to frame 2, whose script writes the label again.
    if (lettre != "F" && lettre != "C" && lettre != "E" && lettre != "G") gotoAndStop(2);
}

}  // namespace tp403
