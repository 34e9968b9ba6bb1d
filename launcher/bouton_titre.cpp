/*
 * Keeps a caption and its shadow in step on a button whose frame follows the pointer. demarrer()
 * runs once to place and colour the layers; after that ecrireTitre() is what changes the text.
 */
#include "bouton_titre.h"

#include "platform/core/text_field.h"

namespace launcher {

BoutonTitre::BoutonTitre(Allure allure) : allure_(allure)
{
    // Frame 1 comes back at every rest; the start-up belongs to the first showing only.
    frameScript(1, [this] {
        if (!demarre_) demarrer();
    });
}

// Writes both layers, because the copy from title to shadow in demarrer() is not made again.
void BoutonTitre::ecrireTitre(const std::string& texte)
{
    child<rt::TextField>("texteR.etiquette")->setText(texte);
    child<rt::TextField>("texteJ.etiquette")->setText(texte);
}

void BoutonTitre::demarrer()
{
    demarre_ = true;
    stop();
    setHandCursor(true);
    auto titre = child<rt::TextField>("texteR.etiquette");
    auto ombre = child<rt::TextField>("texteJ.etiquette");
    // The shadow takes the text the title already has, so a button that no screen captions still
    // matches.
    ombre->setText(titre->text());
    if (allure_.couleurTitre) titre->setColour(*allure_.couleurTitre);
    if (allure_.couleurOmbre) ombre->setColour(*allure_.couleurOmbre);
    child("texteR")->setPosition(allure_.titre.x, allure_.titre.y);
    child("texteJ")->setPosition(allure_.titre.x + 1, allure_.titre.y + 1);
    // The fields ignore the mouse so that the pointer meets the button, not its caption.
    titre->setMouseEnabled(false);
    ombre->setMouseEnabled(false);
    on(rt::Ev::Leave, this, &BoutonTitre::allerImage1);
    on(rt::Ev::Enter, this, &BoutonTitre::allerImage2);
    on(rt::Ev::Press, this, &BoutonTitre::allerImage3);
    on(rt::Ev::Release, this, &BoutonTitre::allerImage1);
}

void BoutonTitre::allerImage1() { gotoAndStop(1); }
void BoutonTitre::allerImage2() { gotoAndStop(2); }
void BoutonTitre::allerImage3() { gotoAndStop(3); }

}  // namespace launcher
