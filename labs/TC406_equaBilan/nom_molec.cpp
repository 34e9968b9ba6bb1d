/*
 * Gives a name button its rest, hover and pressed looks. Frame 1 attaches the mouse handlers, and
 * these call `etat`, which changes the button's frame and the caption's tint together.
 */
#include "nom_molec.h"

namespace tc406 {

namespace {
const rt::Rgb kBlanc = rt::Rgb::fromHex(0xFFFFFF);
const rt::Rgb kOrange = rt::Rgb::fromHex(0xFF9900);
}  // namespace

NomMolec::NomMolec()
{
    frameScript(1, [this] {
        stop();
        // The caption lies on the button; without this it could become the target of the mouse
        // events itself.
        child("nom")->setMouseEnabled(false);
        setHandCursor(true);
        etat(1, kBlanc);
        on(rt::Ev::Enter, rt::HandlerKey{this, "survol"}, guarded(this, [this](rt::Event&) { etat(2, kOrange); }));
        on(rt::Ev::Leave, rt::HandlerKey{this, "repos"}, guarded(this, [this](rt::Event&) { etat(1, kBlanc); }));
        // Only the frame changes, so the caption keeps its hover tint while pressed.
        on(rt::Ev::Press, rt::HandlerKey{this, "appui"}, guarded(this, [this](rt::Event&) {
               child<rt::Clip>("bt")->gotoAndStop(3);
           }));
        // A release puts the button at rest, as a leave does.
        on(rt::Ev::Release, rt::HandlerKey{this, "repos"}, guarded(this, [this](rt::Event&) { etat(1, kBlanc); }));
    });
}

void NomMolec::etat(int frame, rt::Rgb teinte)
{
    child<rt::Clip>("bt")->gotoAndStop(frame);
    child("nom")->setTint(teinte);
}

}  // namespace tc406
