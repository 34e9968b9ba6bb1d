#pragma once

#include <string>

#include "platform/core/clip.h"

namespace kit {

// A schematic's panel of symbols `drag<first>` to `drag<last>` the pupil drags within
// `zoneGliss` and drops on its places; its mark `smiley` starts hidden, on the cross. Each
// lab's panel says where a symbol rests and where a dropped one lands, and when all are right.
class SymbolDrag : public rt::Clip {
public:
    rt::Rect zoneGliss;
    unsigned noDrag = 0;

    void placerDipole(rt::Event& e);
    void poserDipole(rt::Event& e);
    virtual bool placementJuste() const = 0;

protected:
    struct Symbols {
        unsigned first, last;
        bool raiseWhileDragged = false;  // so that a release over another symbol is its own
        bool markOnDrop = true;          // the mark shows the panel's verdict after each drop
    };
    SymbolDrag(rt::Rect zone, Symbols symbols);

    static std::string symbolName(unsigned k) { return "drag" + std::to_string(k); }
    // The symbol's look and place when the panel starts.
    virtual void rest(rt::Clip&, unsigned) {}
    virtual void drop(rt::Clip& symbol, unsigned k) = 0;

private:
    void demarrer();
    Symbols symbols_;
};

}  // namespace kit
