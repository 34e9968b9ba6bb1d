#pragma once

#include "platform/core/clip.h"

namespace kit {

// Three-state buttons: frames 1 rest, 2 hovered, 3 pressed, with the hand pointer.
// The lab attaches its own press (and leave, release) handlers.
class BoutonEtats : public rt::Clip {
public:
    BoutonEtats();

    void allerImg1();
    void allerImg2();
    void allerImg3();

protected:
    // Enter, leave, press and release to the three frames.
    void attacherEtats();
};

// `Bt_NumeroBleu` (`btAvis1` ...): its label `numero` shows the seventh character of its name.
class BtNumeroBleu : public BoutonEtats {
public:
    BtNumeroBleu();
};

// `bt` (TP410): the same without a label; the number is part of its drawing.
class BtEtats : public BoutonEtats {
public:
    BtEtats();
};

// `Bt_Ovale` (TP310's "Go !"): grows to 1.2 times its first scale while hovered.
class BtOvale : public BoutonEtats {
public:
    BtOvale();

    double echX = 1;
    double echY = 1;
    static constexpr double kZoom = 1.2;

    void zoomer();
    void dezoomer();
    void survol_Bt() { allerImg2(); }
    void lacher_Bt() { allerImg1(); }
    void press_Bt() { allerImg3(); }
};

}  // namespace kit
