#pragma once

#include <optional>
#include <string>

#include "platform/core/clip.h"

namespace tp310 {

// The curve holder: the recorded signal `courbe0` (one frame per note) under its reveal
// mask `masque` (35 frames, the whole curve at the last).
class CourbesMask : public rt::Clip {
public:
    CourbesMask();
    static constexpr int kMasqueComplet = 35;
};

// The simulated audio acquisition: the graph of the recorded note, zoomed horizontally in
// whole tenths of full scale, with the measuring overlay at `zoomOK`. Nothing is captured:
// each note's curve, span marker and read-out are fixed by the screen that records it.
class AcquisAudio : public rt::Clip {
public:
    AcquisAudio();

    int zoom = 1;  // tenths
    // unset until the first recording
    std::optional<int> zoomMaxi, zoomMini, zoomOK;

    void zoomerCourbe(rt::Event& e);
    void actualiserExao();

    // A recording of the note drawn on `courbe`, shown at its lower zoom limit.
    void enregistrer(int courbe, int mini, const std::string& lecture);
    bool mesureAffichee() const;
    bool enregistrementComplet() const;
    // The screen's set-up: graph, curve holder and mask back on their frame 1, welcome shown.
    void preparer();

private:
    void appliquerZoom();
};

}  // namespace tp310
