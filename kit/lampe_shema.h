#pragma once

#include "platform/core/clip.h"

namespace kit {

// Schematic lamp label `lampeShema`: frame 1 off, frame 2 lit (chosen by the lab); its
// label `etiquette` names the lamp from its instance name.
// Symbols: `lampeShema_TP403` ("L 2" for `drag2`) and `lampeShema_TP505` ("L2" from the
// seventh character; also the push button `bouton`, which the lab shows and hides).
class LampeShema : public rt::Clip {
public:
    enum class Copie { TP403, TP505 };

    explicit LampeShema(Copie copie = Copie::TP403);

private:
    void demarrer();

    Copie copie_;
};

class LampeShemaTP403 : public LampeShema {
public:
    LampeShemaTP403() : LampeShema(Copie::TP403) {}
};
class LampeShemaTP505 : public LampeShema {
public:
    LampeShemaTP505() : LampeShema(Copie::TP505) {}
};

}  // namespace kit
