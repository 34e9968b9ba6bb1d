/*
 * Turns clicks on the generator and the multimeter selector into frames, and lets screens drive
 * both from code. Each clip wires its buttons in its frame 1 script, and the clicked button's name
 * gives the frame to show. That frame is itself the stored setting: the selector's position is
 * read back from it.
 */
#include "instruments.h"

#include "kit/nom_instance.h"
#include "platform/core/text_field.h"

namespace tp305 {

namespace {
constexpr int kReglages = 13;
constexpr int kPremierBouton = 10;  // btTens10 shows frame 1
constexpr int kPositions = 10;
constexpr std::size_t kPlaceDuNumero = 2;  // bt4
}

Gene12Positions::Gene12Positions()
{
    frameScript(1, [this] {
        stop();
        child<rt::Clip>("boitier.fichGauche")->gotoAndStop(2);
        child<rt::Clip>("boitier.fichdroite")->gotoAndStop(3);
        for (int n = kPremierBouton; n < kPremierBouton + kReglages; ++n)
            child("btTens" + std::to_string(n))->on(rt::Ev::Click, this, &Gene12Positions::choisirTension);
    });
}

void Gene12Positions::choisirTension(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    if (nom.size() != 8) return;
    // Two characters after `btTens` form the number: `btTens14` gives 14, hence frame 5. The
    // length check above makes both indexes valid.
    int n = (nom[6] - '0') * 10 + (nom[7] - '0');
    if (n >= kPremierBouton && n < kPremierBouton + kReglages) gotoAndStop(n - kPremierBouton + 1);
}

Multi10bt::Multi10bt()
{
    frameScript(1, [this] {
        stop();
        for (int k = 0; k < kPositions; ++k)
            child("bt" + std::to_string(k))->on(rt::Ev::Click, this, &Multi10bt::choisirPosition);
    });
}

void Multi10bt::choisirPosition(rt::Event& e)
{
    if (!e.currentTarget || e.currentTarget->name().size() != 3) return;
    // The digit counts from 0 and frames from 1, so `bt4` shows frame 5.
    gotoAndStop(int(kit::chiffreDuNom(*e.currentTarget, kPlaceDuNumero)) + 1);
}

int Multimetre::position() const { return clip->child<rt::Clip>("boutons")->currentFrame(); }

void Multimetre::regler(int p, const std::string& lecture) const
{
    clip->child<rt::Clip>("boutons")->gotoAndStop(p);
    ecrire(lecture);
}

void Multimetre::ecrire(const std::string& lecture) const
{
    clip->child<rt::TextField>("affichage")->setText(lecture);
}

void Multimetre::boitier(int frame) const { clip->child<rt::Clip>("boitier")->gotoAndStop(frame); }

// Blocking the mouse covers all children of the multimeter; the hand cursor is switched separately
// so that locked buttons do not look clickable.
void Multimetre::verrouiller(bool oui) const
{
    clip->setMouseChildren(!oui);
    auto boutons = clip->child<rt::Clip>("boutons");
    for (int k = 0; k < kPositions; ++k) boutons->child("bt" + std::to_string(k))->setHandCursor(!oui);
}

void reglerGenerateur(const rt::Ref<rt::Clip>& generateur, int reglage)
{
    generateur->gotoAndStop(reglage);
    // Only the mouse is shut out, so code can still change the setting.
    generateur->setMouseChildren(false);
}

}  // namespace tp305
