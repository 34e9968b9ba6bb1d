#include "tons.h"

#include <string>

#include "platform/core/combo_box.h"

namespace tp310 {

namespace {

void remplir(rt::Clip& panneau, const std::string& liste, const char* premiere, const char* seconde)
{
    auto cb = panneau.child<rt::ComboBox>(liste);
    cb->removeAll();
    cb->addItem(premiere);
    cb->addItem(seconde);
}

}  // namespace

ExplicTon1::ExplicTon1()
{
    frameScript(1, [this] {
        stop();
        for (int k = 1; k <= kIntervalles; ++k) {
            remplir(*this, "cb1" + std::to_string(k), "×1,06", "×1,12");
            remplir(*this, "cb2" + std::to_string(k), "1/2 ton", "×1 ton");
        }
    });
}

ExplicTon2::ExplicTon2()
{
    frameScript(1, [this] {
        stop();
        for (int k = kPremiere; k <= kDerniere; ++k) remplir(*this, "cb" + std::to_string(k), "1/2 t", "×1 t");
    });
}

void cacherMarques(rt::DisplayObject& clavier)
{
    for (int k = 0; k <= 8; ++k) clavier.child("not" + std::to_string(k) + ".btNote")->setVisible(false);
    for (int k = 0; k <= 6; ++k) clavier.child("diz" + std::to_string(k) + ".btNote")->setVisible(false);
}

}  // namespace tp310
