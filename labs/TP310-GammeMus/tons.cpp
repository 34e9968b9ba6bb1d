/*
 * Fills the choice lists of the two tone panels and hides key markers on a drawn keyboard.
 */
#include "tons.h"

#include <string>

#include "kit/bloc_reponse.h"

namespace tp310 {

ExplicTon1::ExplicTon1()
{
    frameScript(1, [this] {
        stop();
        for (int k = 1; k <= kIntervalles; ++k) {
            // The order of the entries gives their indexes, so it must agree with kFois106,
            // kFois112, kDemiTon and kTon in the header.
            kit::remplirListe(*this, "cb1" + std::to_string(k), {"×1,06", "×1,12"});
            kit::remplirListe(*this, "cb2" + std::to_string(k), {"1/2 ton", "×1 ton"});
        }
    });
}

ExplicTon2::ExplicTon2()
{
    frameScript(1, [this] {
        stop();
        for (int k = kPremiere; k <= kDerniere; ++k) kit::remplirListe(*this, "cb" + std::to_string(k), {"1/2 t", "×1 t"});
    });
}

void cacherMarques(rt::DisplayObject& clavier)
{
    for (int k = 0; k <= 8; ++k) clavier.child("not" + std::to_string(k) + ".btNote")->setVisible(false);
    for (int k = 0; k <= 6; ++k) clavier.child("diz" + std::to_string(k) + ".btNote")->setVisible(false);
}

}  // namespace tp310
