#pragma once

#include "ecoute_relachement.h"
#include "platform/core/clip.h"

namespace kit {

// Step-ruler button `bt_regle` (`btRegle1` ... inside a lab's ruler clip `regle`): numbered
// by the eighth character of its name; a press shows the ruler's frame k + 1 for button k.
// Symbols: `bt_regle_TC311` (also `ctrlUP`: false from a press until the release, wherever
// it happens) and `bt_regle_TC406`.
class BtRegle : public rt::Clip {
public:
    enum class Copie { TC311, TC406 };

    explicit BtRegle(Copie copie = Copie::TC311);

    unsigned noBt = 0;
    bool ctrlUP = false;

    void allerEtape();
    void CtrlUpToTrue();

private:
    void demarrer();

    Copie copie_;
    EcouteRelachement relachement_;
};

class BtRegleTC311 : public BtRegle {
public:
    BtRegleTC311() : BtRegle(Copie::TC311) {}
};
class BtRegleTC406 : public BtRegle {
public:
    BtRegleTC406() : BtRegle(Copie::TC406) {}
};

}  // namespace kit
