/*
 * Keeps a bubble's background as tall as its text: a Refresh handler measures the field, adds the
 * margin, stores the sum in hauteurFond and resizes `fond`. BulleExplique attaches it on frame 1;
 * BulleExplicatif attaches it when it opens on frame 2.
 */
#include "bulles.h"

#include "platform/core/text_field.h"

namespace kit {

namespace {

// The field grows down from its top-left corner; the background follows it.
void suivreTexte(rt::Clip& bulle, double marge, double& hauteur)
{
    auto texte = bulle.child<rt::TextField>("etiquette");
    auto fond = bulle.child("fond");
    // Without either child, `hauteur` keeps its last value.
    if (!texte || !fond) return;
    // A text 40 high with a margin of 20 gives a background of 60.
    hauteur = texte->textHeight() + marge;
    fond->setHeight(hauteur);
}

void grandirVersLeBas(rt::Clip& bulle)
{
    bulle.child<rt::TextField>("etiquette")->setAutoSize(rt::TextField::AutoSize::Left);
}

}  // namespace

BulleExplique::BulleExplique()
{
    members().expose("hauteurFond", &hauteurFond);
    frameScript(1, [this] {
        grandirVersLeBas(*this);
        on(rt::Ev::Refresh, this, &BulleExplique::ajusterHauteurFond);
    });
}

void BulleExplique::ajusterHauteurFond() { suivreTexte(*this, kMarge, hauteurFond); }

BulleExplicatif::BulleExplicatif()
{
    members().expose("hauteurFond", &hauteurFond);
    frameScript(1, [this] { fermer(); });
    frameScript(2, [this] { ouvrir(); });
}

void BulleExplicatif::fermer()
{
    stop();
    setHandCursor(true);
    on(rt::Ev::Click, this, &BulleExplicatif::allerImg);
}

void BulleExplicatif::ouvrir()
{
    on(rt::Ev::Click, this, &BulleExplicatif::allerImg);
    on(rt::Ev::Refresh, this, &BulleExplicatif::ajusterHauteurFond);
    grandirVersLeBas(*this);
}

void BulleExplicatif::allerImg() { gotoAndStop(currentFrame() == 1 ? 2 : 1); }

void BulleExplicatif::ajusterHauteurFond()
{
    // Nothing here detaches the Refresh handler on folding, so the frame is tested to leave the
    // folded bubble alone.
    if (currentFrame() == 2) suivreTexte(*this, kMarge, hauteurFond);
}

}  // namespace kit
