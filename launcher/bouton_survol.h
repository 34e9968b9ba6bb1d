#pragma once

#include <string>

#include "platform/core/clip.h"

namespace launcher {

// A three-look button that names itself only while the pointer is over it or presses it.
class BoutonSurvol : public rt::Clip {
public:
    explicit BoutonSurvol(std::string legende = {});

private:
    void demarrer();
    void allerImg1();
    void allerImg2();
    void allerImg3();
    void legender(const std::string& texte);

    std::string legende_;
    bool demarre_ = false;
};

// "Quitter".
class bt_Fermer : public BoutonSurvol {
public:
    bt_Fermer() : BoutonSurvol("Quitter") {}
};

// "Sommaire".
class bt_Initialiser3 : public BoutonSurvol {
public:
    bt_Initialiser3() : BoutonSurvol("Sommaire") {}
};

}  // namespace launcher
