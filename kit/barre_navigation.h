#pragma once

#include <string>
#include <vector>

#include "kit/variantes.h"
#include "platform/core/clip.h"

namespace kit {

// The navigation bar `barreNavigation` (instance `barreMenu`). It owns only the hover
// feedback of its buttons: twice the rest scale, the strip `barre` and the caption
// `etiquette`. The lab shows, hides and wires the buttons (`barreMenu.btVerif`).
// The five variants are five symbols: barreNavigation, barreNavigationTC311,
// barreNavigationTC406, barreNavigationTC509, barreNavigationTP505.
class BarreNavigation : public rt::Clip {
public:
    explicit BarreNavigation(VarianteBarre v = VarianteBarre::Standard);

    VarianteBarre variante() const { return variante_; }
    // The buttons of a variant, in wiring order.
    static const std::vector<std::string>& boutonsDe(VarianteBarre v);
    const std::vector<std::string>& boutons() const { return boutonsDe(variante_); }
    // The caption a button shows while hovered, "" for no button of this variant.
    std::string legende(const std::string& bouton) const;

    static const char* symbole(VarianteBarre v);

    double echX = 1, echY = 1;  // rest scale, taken from btIndex

    void zoomer(rt::Event& e);
    void dezoomer(rt::Event& e);

private:
    void demarrer();

    VarianteBarre variante_;
};

}  // namespace kit
