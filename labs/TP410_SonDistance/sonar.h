#pragma once

#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace tp410 {

// `animSonar`: the sonar panel: the boat over the sea bed (`aniBateau`), the sonar's screen
// (`graphe`) and the depth readout `valeurP`. While `ctrlBatClicUp` is true a sounding runs:
// the emitted arrow grows to `maxImg` frames, then the returned one; then the graph, the time
// between the signals and the depth, all read from the emitted arrow's height.
class AnimSonar : public rt::Clip {
public:
    AnimSonar();

    bool ctrlBatClicUp = false;
    unsigned maxImg = 0;

    // `maxImg` from the sea-bed profile at the boat's x; an x off the profile keeps it.
    void maxLongFlecheP();

private:
    void initialiserAniBateau();
    void actualiserSonar();
    void montrerResultats();

    bool resultats_ = false;  // the sounding has ended this tick
};

// `animSonar1`: the boat and its arrows; only the boat can be dragged, along the surface.
class AnimSonar1 : public rt::Clip {
public:
    AnimSonar1();

    rt::Rect zonGliss{24, 30, 140, 0};

private:
    void glissOn();
    void glissOff();
};

// `courbe3`: the received signal; frame 2 adds the fish echo and its reticle `reticPoiss`.
class Courbe3 : public rt::Clip {
public:
    Courbe3();
};

}  // namespace tp410
