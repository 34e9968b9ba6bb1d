/*
 * Runs the teacher panel as a clip of three frames, one per page. ouvrir() shows the password
 * page, validerMotPass() moves on to the worksheet links or the refusal, and the link handlers
 * open a page of the site and hide the panel. Each page's texts and buttons are set by the script
 * of its frame. The typed password is wiped on opening, on hiding and as soon as it has been
 * compared.
 */
#include "avertissement_proff.h"

#include "password.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "site.h"

namespace launcher {

namespace {
// Frame numbers of the clip: the frame scripts and the gotoAndStop() calls both use them, so they
// must follow the artwork.
constexpr int kPageMotPasse = 1;
constexpr int kPageRefus = 2;
constexpr int kPageFiches = 3;

const char* const mess_Refus = "Mot de passe incorrect.";
const char* const mess_Reessayer = "Cliquer sur « Retour », puis rouvrir l’accès aux T. P. pour réessayer.";
const char* const mess_SansMotPasse = "Aucun mot de passe défini.";
const char* const mess_DefinirMotPasse =
    "Le mot de passe se définit une fois pour cet ordinateur, à l’installation (voir la notice). "
    "Cliquer sur « Retour ».";
}  // namespace

avertissementProff::avertissementProff()
{
    frameScript(kPageMotPasse, [this] { initialiserPage1(); });
    frameScript(kPageRefus, [this] { initialiserPage2(); });
    frameScript(kPageFiches, [this] { initialiserPage3(); });
}

void avertissementProff::configurer(std::string motPasse, std::string hote)
{
    motPasse_ = std::move(motPasse);
    hote_ = std::move(hote);
}

// Page 1 comes first because the password field exists only there; wiping it before the move would
// miss it when the panel was left on another page.
void avertissementProff::ouvrir()
{
    gotoAndStop(kPageMotPasse);
    viderMotPasse();
    setVisible(true);
}

void avertissementProff::cacher()
{
    viderMotPasse();
    setVisible(false);
}

void avertissementProff::initialiserPage1()
{
    child<rt::TextField>("bt_Masquer.etiquette")->setText("Retour");
    child<rt::TextField>("bt_Valider.etiquette")->setText("Valider");
    stop();
    child<rt::TextField>("motPasse")->setPassword(true);
    child("bt_Masquer")->on(rt::Ev::Click, this, &avertissementProff::masquerAvis);
    child("bt_Valider")->on(rt::Ev::Click, this, &avertissementProff::validerMotPass);
    child("bt_ConnexionSite")->on(rt::Ev::Click, this, &avertissementProff::connecterAuSite);
}

// With no password set anywhere, no typing can succeed: the page says so instead.
void avertissementProff::initialiserPage2()
{
    const bool aucun = motPasse_.empty();
    child<rt::TextField>("titreRefus")->setText(aucun ? mess_SansMotPasse : mess_Refus);
    child<rt::TextField>("texteRefus")->setText(aucun ? mess_DefinirMotPasse : mess_Reessayer);
    stop();
}

void avertissementProff::initialiserPage3()
{
    child<rt::TextField>("bt_Masquer.etiquette")->setText("Retour");
    stop();
    child("bt_Masquer")->on(rt::Ev::Click, this, &avertissementProff::masquerAvis);
    child("bt_FichPdfl")->on(rt::Ev::Click, this, &avertissementProff::lienSitePdf);
    child("bt_FichDoc")->on(rt::Ev::Click, this, &avertissementProff::lienSiteDoc);
    child("bt_FichPdfl")->setHandCursor(true);
    child("bt_FichDoc")->setHandCursor(true);
}

void avertissementProff::validerMotPass()
{
    // The text is read before the wipe and before the page changes, as both take it away. Only the
    // result is kept.
    bool juste = passwordMatches(motPasse_, child<rt::TextField>("motPasse")->text());
    viderMotPasse();
    gotoAndStop(juste ? kPageFiches : kPageRefus);
}

// From the refusal the panel goes back to page 1 at once. The worksheet page stays current while
// hidden, and ouvrir() replaces it at the next showing.
void avertissementProff::masquerAvis()
{
    cacher();
    if (currentFrame() != kPageFiches) gotoAndStop(kPageMotPasse);
}

void avertissementProff::connecterAuSite()
{
    ouvrirPage(kPageAccueil);
    cacher();
}

void avertissementProff::lienSitePdf()
{
    ouvrirPage(kPageFichesPdf);
    cacher();
    gotoAndStop(kPageMotPasse);
}

void avertissementProff::lienSiteDoc()
{
    ouvrirPage(kPageFichesDoc);
    cacher();
    gotoAndStop(kPageMotPasse);
}

// Without a valid host nothing opens, as when the browser fails: the panel just hides.
void avertissementProff::ouvrirPage(std::string_view page)
{
    // The address, the stage and its system service can each be absent, and each is checked before
    // the call.
    auto lien = lienDuSite(hote_, page);
    auto* stage = rt::Stage::current();
    if (lien && stage && stage->services().system) stage->services().system->openUrl(*lien);
}

void avertissementProff::viderMotPasse()
{
    auto champ = child<rt::TextField>("motPasse");
    if (champ) champ->setText("");  // only the password frame has the field
    // The focus is given up only if this field holds it, so hiding the panel doesn't take the
    // keyboard from another field.
    if (auto* stage = rt::Stage::current(); stage && champ && stage->focus() == champ.get()) stage->setFocus(nullptr);
}

}  // namespace launcher
