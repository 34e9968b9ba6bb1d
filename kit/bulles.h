#pragma once

#include "platform/core/clip.h"

namespace kit {

// Explanation bubble `bulleExplique` (instance `bulleExplic`): the lab places it, shows
// and hides it and writes the text of `etiquette`; at each tick the background `fond`
// takes the text's height + 20 pixels (the field grows down from its top-left corner).
// Symbols: `bulleExplique` (standard) and `bulleExplique_TC406`, which also holds the
// picture clip `equation` (one reaction equation per frame; only the lab drives it).
class BulleExplique : public rt::Clip {
public:
    BulleExplique();

    static constexpr double kMarge = 20;
    double hauteurFond = 0;  // the background's height as last set

    void ajusterHauteurFond();
};

// Click bubble `bulleExplicatif` (instance `bulle`): frame 1 folded, frame 2 open with
// `etiquette` and `fond`; each click swaps. While open, `fond` takes the text's height + 15.
class BulleExplicatif : public rt::Clip {
public:
    BulleExplicatif();

    static constexpr double kMarge = 15;
    double hauteurFond = 0;

    void allerImg();
    void ajusterHauteurFond();

private:
    void fermer();
    void ouvrir();
};

}  // namespace kit
