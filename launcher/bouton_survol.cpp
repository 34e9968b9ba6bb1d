/*
 * Shows one of three frames as the pointer enters, presses or leaves, and writes the caption to
 * match. demarrer() runs once, so the handlers are added a single time.
 */
#include "bouton_survol.h"

#include "platform/core/text_field.h"

namespace launcher {

BoutonSurvol::BoutonSurvol(std::string legende) : legende_(std::move(legende))
{
    // Frame 1 comes back at every rest; the start-up belongs to the first showing only.
    frameScript(1, [this] {
        if (!demarre_) demarrer();
    });
}

void BoutonSurvol::demarrer()
{
    demarre_ = true;
    stop();
    legender("");
    setHandCursor(true);
    on(rt::Ev::Enter, this, &BoutonSurvol::allerImg2);
    on(rt::Ev::Press, this, &BoutonSurvol::allerImg3);
    // A release returns to the rest look even with the pointer still over the button: the caption
    // stays blank until the next enter or press.
    on(rt::Ev::Release, this, &BoutonSurvol::allerImg1);
    on(rt::Ev::Leave, this, &BoutonSurvol::allerImg1);
}

void BoutonSurvol::allerImg1()
{
    gotoAndStop(1);
    legender("");
}

void BoutonSurvol::allerImg2()
{
    gotoAndStop(2);
    legender(legende_);
}

void BoutonSurvol::allerImg3()
{
    gotoAndStop(3);
    legender(legende_);
}

void BoutonSurvol::legender(const std::string& texte) { child<rt::TextField>("etiquette")->setText(texte); }

}  // namespace launcher
