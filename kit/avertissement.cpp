/*
 * Drives a panel that offers two ways on: carry on to the questions, or hide the panel and go
 * back. The frame 1 script wires hover and click handlers to both buttons and records the rest
 * scale that zoomer and dezoomer share. The copy given at construction decides how each road acts
 * on the lab that holds the panel.
 */
#include "avertissement.h"

#include "garde.h"
#include "detenteur.h"
#include "platform/core/text_field.h"

namespace kit {

namespace {

const char* const kBancTC504[] = {"becher", "supportG", "tub1", "tub2", "tub3", "tub4"};

std::string legende(const std::string& bouton)
{
    if (bouton == "btSuite") return "Poursuivre quand même";
    if (bouton == "btRetour") return "Revenir aux mesures";
    return {};
}

}  // namespace

Avertissement::Avertissement(Copie copie) : copie_(copie)
{
    members().expose("echX", &echX);
    members().expose("echY", &echY);
    frameScript(1, [this] { demarrer(); });
}

void Avertissement::demarrer()
{
    auto suite = child("btSuite");
    auto retour = child("btRetour");
    // Read before any handler is attached, so a zoomed size can't be taken for the rest scale.
    echX = suite->scaleX();
    echY = suite->scaleY();
    stop();
    auto texte = child<rt::TextField>("etiquette");
    texte->setText("");
    texte->setMouseEnabled(false);
    for (auto& bouton : {suite, retour}) {
        attacherGarde(*bouton, rt::Ev::Enter, this, &Avertissement::zoomer);
        attacherGarde(*bouton, rt::Ev::Leave, this, &Avertissement::dezoomer);
    }
    attacherGarde(*suite, rt::Ev::Click, this, &Avertissement::allerQuestions);
    attacherGarde(*retour, rt::Ev::Click, this, &Avertissement::masquerMoi);
}

void Avertissement::zoomer(rt::Event& e)
{
    auto* bouton = e.currentTarget;
    if (!bouton) return;
    child<rt::TextField>("etiquette")->setText(legende(bouton->name()));
    // Computed from the rest scale, not the current one, so a repeated Enter doesn't enlarge the
    // button further.
    bouton->setScaleX(2 * echX);
    bouton->setScaleY(2 * echY);
}

void Avertissement::dezoomer(rt::Event& e)
{
    auto* bouton = e.currentTarget;
    if (!bouton) return;
    child<rt::TextField>("etiquette")->setText("");
    bouton->setScaleX(echX);
    bouton->setScaleY(echY);
}

rt::Clip* Avertissement::hote() { return clipParent(this); }

void Avertissement::masquerMoi()
{
    if (copie_ == Copie::TC509)
        if (auto* h = hote()) {
            h->child("barreMenu.btVerif")->setVisible(false);
            h->child("barreMenu.btQuestions")->setVisible(true);
        }
    setVisible(false);
}

void Avertissement::allerQuestions()
{
    setVisible(false);
    // This copy leaves the move to its holder: it only sets etape to 8, and the bench clean-up
    // below is skipped.
    if (copie_ == Copie::TC509) {
        ecrireChezDetenteur(this, "etape", 8.0);
        return;
    }
    auto* h = hote();
    if (!h) return;
    // The update is detached before the bench pieces are removed, and the frame changes last. A
    // host that isn't an HoteMiseAJour skips only the detaching.
    if (auto* miseAJour = dynamic_cast<HoteMiseAJour*>(h)) miseAJour->detacherMiseAJour("actualiserImg10");
    for (const char* nom : kBancTC504)
        if (auto piece = h->child(nom)) piece->removeFromParent();  // what the set-up had stacked
    h->nextFrame();
}

}  // namespace kit
