#pragma once

#include <array>
#include <string>

#include "platform/core/clip.h"

namespace tp310 {

// The virtual piano: ten white keys `not0`..`not9`, seven black keys `diz0`..`diz6`. A held
// key raises its flag and sounds the frame of `sonClarinette` that carries its note; the
// screens read the flags at each tick.
class PianoVirtuel : public rt::Clip {
public:
    PianoVirtuel();

    std::array<bool, 9> ctrlNot{};   // ctrlNot[1] .. ctrlNot[8]
    std::array<bool, 6> ctrlDies{};  // ctrlDies[1] .. ctrlDies[5]
    std::array<int, 9> ctrl{};       // ctrl[1] .. ctrl[7] count in ctrlGamme; ctrl[8] does not
    unsigned ctrlGamme = 0;
    unsigned noNote = 0;

    void initialierPiano();
    void nommerNote(rt::Event& e);
    void nommerRien();
    void jouerNote(rt::Event& e);
    void jouerDiez(rt::Event& e);
    void faireSilence(rt::Event& e);

    // The screens' adjustments: black keys silent, a key's marker, keys that ignore the pointer.
    void retirerDiez();
    void montrerMarque(const std::string& touche, bool visible);
    void prendrePointeur(const std::string& touche, bool actif);

private:
    void preparer();
    static unsigned chiffre(const rt::Event& e);
    static bool blanche(const rt::Event& e);
};

}  // namespace tp310
