/*
 * Drives the bench's ruler and filming tablet by frame scripts: clicks reveal the ruler's points,
 * and the tablet hides those parts when it starts filming.
 */
#include "filmage.h"

#include "kit/nom_instance.h"

namespace tp507 {

RegleM1::RegleM1()
{
    frameScript(1, [this] {
        for (const char* nom : {"ptG", "ptD", "trait"}) child(nom)->setVisible(false);
        for (const char* nom : {"btG", "btD"}) child(nom)->on(rt::Ev::Click, this, &RegleM1::afficherPoint);
    });
}

void RegleM1::afficherPoint(rt::Event& e)
{
    if (!e.currentTarget) return;
    // The third character of the button's name picks the point: btG shows ptG, btD shows ptD.
    child("pt" + kit::caractereDuNom(*e.currentTarget, 2))->setVisible(true);
    if (child("ptG")->visible() && child("ptD")->visible()) child("trait")->setVisible(true);
}

OrdiTablette1::OrdiTablette1()
{
    frameScript(1, [this] {
        stop();
        child<rt::Clip>("btEnregistre")->gotoAndStop(1);
    });
    frameScript(2, [this] {
        child("btTraitement")->setVisible(false);
        // Hiding the buttons as well keeps a click from bringing the points back.
        for (const char* nom : {"btG", "btD", "ptG", "ptD", "trait"}) child(std::string("regle1.") + nom)->setVisible(false);
    });
}

}  // namespace tp507
