/*
 * Runs the launcher as one clip whose frames are its screens: each frame's script fills in the
 * captions and wires the clicks of that screen. A level button leads to its catalogue page,
 * hovering over a topic shows its summary, and clicking an available one jumps to the host frame
 * and loads the lab into the module host. Leaving a lab unloads the module, then goes back to the
 * start frame, whose script puts a new host in place of the old one.
 */
#include "lanceur_tp.h"

#include <charconv>

#include "avertissement_proff.h"
#include "bouton_titre.h"
#include "catalogue.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"

namespace launcher {

namespace {
constexpr const char* kBoutonsHote[] = {"bt_Initialiser", "bt_Quitter"};
constexpr const char* kMessageEchec = "Ce TP ne peut pas s’ouvrir : il manque des fichiers ou ils sont abîmés. "
                                      "Préviens ton professeur.";

// Null when no stage is current or the stage has no system service; callers then skip the
// full-screen or quit request.
rt::SystemServices* systeme()
{
    auto* stage = rt::Stage::current();
    return stage ? stage->services().system : nullptr;
}
}  // namespace

// OS_windows is declared before reglages_, so it is set from the parameter before the parameter is
// moved from.
lanceurTP::lanceurTP(Settings reglages) : OS_windows(reglages.osWindows), reglages_(std::move(reglages))
{
    members().expose("noBt", &noBt);
    members().expose("OS_windows", &OS_windows);
    frameScript(kEcranAccueil, [this] { initialiserImg1(); });
    // The script keeps a reference to the element behind the span, not a copy, so the table that
    // pages() shows must outlive this clip.
    for (const Page& page : pages()) frameScript(page.ecran, [this, &page] { initialiserCatalogue(page); });
    frameScript(kEcranHote, [this] { initialiserImg8(); });
}

void lanceurTP::initialiserImg1()
{
    if (auto* s = systeme()) s->setFullScreen(true);
    for (const Page& page : pages()) child<BoutonTitre>(page.niveau)->ecrireTitre(std::string(page.legende));
    child<BoutonTitre>("bt_Professeur")->ecrireTitre("Accès aux T. P.");
    auto panneau = child<avertissementProff>("accesTP");
    panneau->configurer(reglages_.passwordRecord, reglages_.host);
    panneau->cacher();
    panneau->setPosition(320, 200);
    child("bt_Quitter")->setVisible(OS_windows);
    remplacerChargeur();
    child("bt_Professeur")->on(rt::Ev::Click, this, &lanceurTP::afficherTP);
    child("bt_Initialiser")->on(rt::Ev::Click, this, &lanceurTP::dechargerTout);
    for (const Page& page : pages()) child(page.niveau)->on(rt::Ev::Click, this, &lanceurTP::allerItem);
    child("bt_Quitter")->on(rt::Ev::Click, this, &lanceurTP::toutFermer);
}

// One host at a time: the previous one, empty by now, leaves the display.
void lanceurTP::remplacerChargeur()
{
    if (monChargeur_) {
        monChargeur_->unload();
        removeChild(monChargeur_.get());
    }
    // The old host dies with its last owner, so a raw pointer from monChargeur() may dangle after
    // this; fetch it again.
    monChargeur_ = std::make_shared<rt::ModuleHost>();
    monChargeur_->setName("monChargeur");
    addChild(monChargeur_);
}

void lanceurTP::initialiserCatalogue(const Page& page)
{
    const auto sujetsPage = sujetsDeLaPage(page);
    for (const Sujet& s : sujetsPage) {
        auto bouton = child<BoutonTitre>(s.bouton);
        bouton->ecrireTitre(std::string(s.titre));
        bouton->setAlpha(s.disponible() ? 1 : 0.5);
    }
    child<BoutonTitre>("bt_ItemRet")->ecrireTitre("RETOUR");
    auto sommaire = child("sommaire");
    sommaire->setVisible(false);
    if (page.chimie) {
        sommaire->setMouseEnabled(false);
        sommaire->setMouseChildren(false);
    }
    child("bt_ItemRet")->on(rt::Ev::Click, this, &lanceurTP::allerImg1);
    for (const Sujet& s : sujetsPage) {
        auto bouton = child(s.bouton);
        bouton->on(rt::Ev::Enter, this, &lanceurTP::afficherSommaire);
        bouton->on(rt::Ev::Leave, this, &lanceurTP::masquerSommaire);
        if (!s.disponible()) continue;
        // The lambda owns its copy of the stem, as sujetsPage ends with this call.
        bouton->on(rt::Ev::Click, rt::HandlerKey{this, std::string(s.chargeur)},
                   [this, stem = std::string(s.module)](rt::Event&) { chargerModule(stem); });
    }
}

bool lanceurTP::chargerModule(const std::string& stem)
{
    // openTopic can lead here from a screen without a summary, so finding none is accepted.
    if (auto sommaire = child("sommaire").lock()) removeChild(sommaire.get());
    // The jump comes before the load because signalerEchec looks up avisEchec on the frame shown
    // at that moment.
    gotoAndStop(kEcranHote);
    if (!monChargeur_) return false;
    monChargeur_->setPosition(0, 0);
    const bool charge = monChargeur_->load(stem);
    if (!charge) signalerEchec();
    return charge;
}

// The pupil learns that the lab will not come; the reasons went to the log.
void lanceurTP::signalerEchec()
{
    child<rt::TextField>("avisEchec.message")->setText(kMessageEchec);
    child("avisEchec")->setVisible(true);
}

// "Sommaire" on top, "Quitter" just under it, both above the module.
void lanceurTP::initialiserImg8()
{
    auto sommaire = child("bt_Initialiser");
    auto quitter = child("bt_Quitter");
    // The order matters: with 10 children, sommaire goes to index 9, then quitter to 8. The other
    // way round, lifting sommaire from below would shift quitter down to 7 and leave another child
    // between them.
    setChildIndex(sommaire.get(), numChildren() - 1);
    setChildIndex(quitter.get(), numChildren() - 2);
    quitter->setVisible(OS_windows);
    sommaire->on(rt::Ev::Click, this, &lanceurTP::dechargerTout);
    quitter->on(rt::Ev::Click, this, &lanceurTP::toutFermer);
}

// The host screen re-stacked its buttons, so code owns them: they go, and the start
// screen places its own.
void lanceurTP::retirerBoutonsHote()
{
    // Buttons that code does not own are left to the timeline; the locked pointer keeps a button
    // alive while it is being removed.
    for (const char* nom : kBoutonsHote)
        if (auto bouton = child(nom).lock(); bouton && bouton->codeOwned()) removeChild(bouton.get());
}

void lanceurTP::allerItem(rt::Event& e)
{
    if (const Page* page = pageDuNiveau(e.currentTarget->name())) gotoAndStop(page->ecran);
}

void lanceurTP::allerImg1() { gotoAndStop(kEcranAccueil); }

void lanceurTP::afficherSommaire(rt::Event& e)
{
    const std::string& nom = e.currentTarget->name();
    if (nom.size() < 2) return;
    unsigned k = 0;
    const char* fin = nom.data() + nom.size();
    // The topic number is the last two characters: a name ending in "07" gives 7, one ending in
    // "12" gives 12. Both must be digits, or the summary stays as it was.
    auto [lu, erreur] = std::from_chars(fin - 2, fin, k);
    if (erreur != std::errc{} || lu != fin) return;
    noBt = k;
    auto sommaire = child<rt::Clip>("sommaire");
    sommaire->setVisible(true);
    sommaire->gotoAndStop(int(k));
    if (const Page* page = pageDeLEcran(currentFrame())) sommaire->setPosition(xSommaire(*page, k), page->ySommaire);
}

void lanceurTP::masquerSommaire()
{
    if (auto sommaire = child("sommaire")) sommaire->setVisible(false);  // only the catalogue pages have one
}

void lanceurTP::dechargerTout()
{
    if (monChargeur_) monChargeur_->unload();
    retirerBoutonsHote();
    gotoAndStop(kEcranAccueil);
}

void lanceurTP::toutFermer()
{
    if (auto* s = systeme()) s->quit();
}

void lanceurTP::afficherTP() { child<avertissementProff>("accesTP")->ouvrir(); }

}  // namespace launcher
