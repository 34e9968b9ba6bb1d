#pragma once

#include <optional>
#include <string>

#include "platform/core/clip.h"

namespace launcher {

// Where a captioned kind puts its title, and the colours it forces on the two layers.
struct Allure {
    rt::Point titre{-100, -20};  // the shadow sits 1 right of and 1 below it
    std::optional<rt::Rgb> couleurTitre;
    std::optional<rt::Rgb> couleurOmbre;
};

// A three-look button with a caption in a title layer `texteR` over a shadow layer `texteJ`.
// Screens caption it through ecrireTitre: it starts up before they write, and the shadow
// must show what they wrote.
class BoutonTitre : public rt::Clip {
public:
    explicit BoutonTitre(Allure allure = {});

    void ecrireTitre(const std::string& texte);

private:
    void demarrer();
    void allerImage1();
    void allerImage2();
    void allerImage3();

    Allure allure_;
    bool demarre_ = false;
};

class bt_LampeRetour : public BoutonTitre {
public:
    bt_LampeRetour() : BoutonTitre({{-100, -20}, {}, {}}) {}
};

class bt_Lampe : public BoutonTitre {
public:
    bt_Lampe() : BoutonTitre({{-50, -25}, {}, {}}) {}
};

class bt_TP : public BoutonTitre {
public:
    bt_TP() : BoutonTitre({{-2, 40}, {}, {}}) {}
};

class bt_TubeEssais : public BoutonTitre {
public:
    static constexpr rt::Rgb rouge{0xFF, 0x00, 0x00};
    static constexpr rt::Rgb jaune{0xFF, 0xFF, 0x00};
    bt_TubeEssais() : BoutonTitre({{-100, -20}, rouge, jaune}) {}
};

}  // namespace launcher
