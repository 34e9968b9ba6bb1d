#pragma once

#include <string>

#include "platform/core/clip.h"

namespace kit {

// A schematic's panel of symbols `drag<premier>` to `drag<dernier>` the pupil drags within
// `zoneGliss` and drops on its places; its mark `smiley` starts hidden, on the cross. Each
// lab's panel says where a symbol rests and where a dropped one lands, and when all are right.
class GlisserSymboles : public rt::Clip {
public:
    rt::Rect zoneGliss;
    unsigned noDrag = 0;

    void placerDipole(rt::Event& e);
    void poserDipole(rt::Event& e);
    virtual bool placementJuste() const = 0;

protected:
    struct Symboles {
        unsigned premier, dernier;
        bool leverPendantGlisse = false;  // so that a release over another symbol is its own
        bool marquerAuDepot = true;      // the mark shows the panel's verdict after each drop
    };
    GlisserSymboles(rt::Rect zone, Symboles symboles);

    static std::string nomSymbole(unsigned k) { return "drag" + std::to_string(k); }
    // The symbol's look and place when the panel starts.
    virtual void reposer(rt::Clip&, unsigned) {}
    virtual void deposer(rt::Clip& symbole, unsigned k) = 0;

private:
    void demarrer();
    Symboles symboles_;
};

}  // namespace kit
