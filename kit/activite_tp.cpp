/*
 * Runs the shell that a lab's screens share: an index, TP and method screens kept by frame number,
 * and a final note. Entering a frame runs its script, which prepares the screen, lets the lab
 * initialise it, wires keypads and fields, and hooks a refresh handler; each way out passes
 * through quitterEcran, which undoes this. ecranFrame_ names the current screen and is 0 outside
 * one, so most helpers do nothing there. Answers flow from keypad buffer to field, then to marks
 * and notTP, and reach the totals through actualiserNotation.
 */
#include "activite_tp.h"

#include <algorithm>

#include "kit/barre_navigation.h"
#include "kit/clavier_num.h"
#include "kit/score.h"
#include "platform/core/combo_box.h"
#include "platform/core/stage.h"

namespace kit {

namespace {

const char* const kMessage15 =
    "Avant de commencer la série de travaux pratiques,\nvérifie que tu connais bien l'essentiel du cours.";
const char* const kMessage16 = "Commencer la série de T.P.";
// The Méthode screens' closing lines that most labs share; a lab's own table overrides them.
const char* const kMessMD01 = "Quand tu auras terminé, tu pourras revenir à l'index.";
const char* const kMessMD02 = "Si tu as bien compris, tu peux revenir à l'index.";
// A marked list shows this until the pupil chooses, so that an untouched list reads -1.
const char* const kInviteListe = "Choisir…";

// The key under which entrerEcran hooks the refresh handler and quitterEcran takes it off; both
// must use the same one.
const char* const kMiseAJour = "actualiserEcran";

std::string numero(unsigned n)
{
    return std::to_string(n);
}

// A drag left running would carry its object onto the next screen or through the reset bench.
void arreterGlisse()
{
    if (auto* s = rt::Stage::current())
        if (auto* o = s->dragged()) o->stopDrag();
}

// Pads the number to three digits: 7 gives "message007" and 12 gives "message012". The min keeps
// the unsigned subtraction from wrapping when a number has more than three digits.
std::string nomMessage(int n)
{
    std::string s = std::to_string(n);
    return "message" + std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

}  // namespace

// No value (a screen without marking) and false both give the bare number; only true adds the
// tick.
std::string lectureEtape(int etape, std::optional<bool> verifie)
{
    // A tick for checked answers: a word would not fit the read-outs' small boxes.
    return std::to_string(etape) + (verifie && *verifie ? " ✓" : "");
}

unsigned noteSur20(unsigned note, unsigned total)
{
    if (total == 0) return 0;
    // floor(note * 20 / total + 1/2), in integers.
    return unsigned((40ull * note + total) / (2ull * total));
}

// Every message key is created, with an empty text, before exposer() takes the addresses of the
// texts: a key added afterwards would not be exposed. The texts themselves are filled in by
// remplirMessages at each entry to the index.
ActiviteTP::ActiviteTP(const LabParams& params, Messages messages) : params_(params), table_(std::move(messages))
{
    for (const char* nom : {"message15", "message16", "mess_MD01", "mess_MD02"}) messages_[nom];
    for (std::size_t i = 0; i < params_.retours.size(); ++i) messages_[nomMessage(int(i) + 1)];
    for (const auto& [nom, texte] : table_) messages_[nom];
    exposer();
    frameScript(1, [this] { entrerIndex(); });
    frameScript("bilan", [this] { entrerBilan(); });
}

ActiviteTP::~ActiviteTP() = default;

// Hands out the addresses of the fields under their script names, so these must stay where they
// are for as long as the object lives. Notes, maxima and ctrl use slots 1 to 10, matching the TP
// numbers.
void ActiviteTP::exposer()
{
    auto& m = members();
    m.expose("etape", &etape);
    m.expose("ligne1", &ligne1);
    m.expose("ligne2", &ligne2);
    m.expose("ligne3", &ligne3);
    m.expose("ligne4", &ligne4);
    m.expose("ligne5", &ligne5);
    m.expose("noBt", &noBt);
    m.expose("nombreOccurences", &nombreOccurences);
    m.expose("numeroDuTP", &numeroDuTP);
    m.expose("nombreDeTP", &nombreDeTP);
    for (int i = 1; i <= 10; ++i) {
        m.expose("notTP" + std::to_string(i), &notTP[std::size_t(i)]);
        m.expose("maxTP" + std::to_string(i), &maxTP[std::size_t(i)]);
        m.expose("ctrl" + std::to_string(i), &ctrl[std::size_t(i)]);
    }
    m.expose("noteTot", &noteTot);
    m.expose("maxTot", &maxTot);
    m.expose("notAffiche", &notAffiche);
    m.expose("maxAffiche", &maxAffiche);
    m.expose("ctrlValid", &ctrlValid);
    m.expose("noClavier", &noClavier);
    for (auto& [nom, texte] : messages_) m.expose(nom, &texte);
}

// Defining a frame again replaces its screen but adds no second script: the script looks the
// screen up by frame on entry and so finds the latest one.
void ActiviteTP::definirEcran(int frame, Ecran e)
{
    bool nouveau = ecrans_.count(frame) == 0;
    ecrans_[frame] = std::move(e);
    if (nouveau) frameScript(frame, [this, frame] { entrerEcran(frame); });
}

// Frame 1 is the index and is always listed; the final note is added when its label resolves to a
// frame other than 0.
std::set<int> ActiviteTP::ecrans() const
{
    std::set<int> frames{1};
    for (const auto& [frame, e] : ecrans_) frames.insert(frame);
    if (int bilan = frameOfLabel("bilan")) frames.insert(bilan);
    return frames;
}

// A later call with the same name replaces the function, even for buttons already wired, since
// cabler's handler looks it up at the press. The name must exist when cabler runs, though, or the
// button is not wired to it.
void ActiviteTP::commande(const std::string& action, std::function<void()> fn)
{
    commandes_[action] = std::move(fn);
}

void ActiviteTP::placerClaviers(std::vector<PlaceClavier> places)
{
    placesClavier_ = std::move(places);
}

// Three layers, each over the last: scale 1 for all keypads, then the places set for this screen,
// then the position the pupil dragged a keypad to. A dragged keypad keeps the screen's scale. The
// moved flag is cleared at the end, so that retenirPlaces does not take this placing for the
// pupil's.
void ActiviteTP::poserClaviers()
{
    for (const auto& c : params_.claviers) clavier(c.instance)->setScale(1);
    for (const auto& p : placesClavier_)
        if (p.ecran == ecranFrame_) {
            auto k = clavier(p.clavier);
            k->setPosition(p.x, p.y);
            k->setScale(p.echelle);
        }
    for (const auto& c : params_.claviers) {
        auto k = clavier(c.instance);
        auto choisie = placesChoisies_.find({ecranFrame_, c.instance});
        if (choisie != placesChoisies_.end()) k->setPosition(choisie->second.x, choisie->second.y);
        k->oublierDeplacement();
    }
}

// Saves places under the current screen, so it has to run while ecranFrame_ is still set. A keypad
// that was not moved keeps the place remembered earlier, if there is one.
void ActiviteTP::retenirPlaces()
{
    if (!ecranFrame_) return;
    for (const auto& c : params_.claviers) {
        auto k = clavier(c.instance);
        if (k->deplace()) placesChoisies_[{ecranFrame_, c.instance}] = {k->x(), k->y()};
    }
}

// An unknown name gives a shared empty string, so the callers that write lines simply blank them.
const std::string& ActiviteTP::message(const std::string& nom) const
{
    static const std::string vide;
    auto it = messages_.find(nom);
    return it == messages_.end() ? vide : it->second;
}

void ActiviteTP::ecrireLignes(const std::string& l1, const std::string& l2, const std::string& l3,
                              const std::string& l4)
{
    ligne1 = message(l1);
    ligne2 = message(l2);
    ligne3 = message(l3);
    ligne4 = message(l4);
}

void ActiviteTP::ecrireLignes(const std::string& l1, const std::string& l2, const std::string& l3,
                              const std::string& l4, const std::string& l5)
{
    ecrireLignes(l1, l2, l3, l4);
    ligne5 = message(l5);
}

void ActiviteTP::ecrireLignesAvantVerification(const std::string& l1, const std::string& l2, const std::string& l3,
                                               const std::string& l4)
{
    if (!ctrlValid) {
        ecrireLignes(l1, l2, l3, l4);
        return;
    }
    ligne3.clear();
    ligne4.clear();
}

// Joins the messages whose name ends in the TP number and a digit: for TP 3, mess_R30 to mess_R39.
// Missing ones are skipped without a blank line, while one that exists but is empty still takes
// its line.
std::string ActiviteTP::explications(int tp) const
{
    std::string texte;
    bool premier = true;
    for (int i = 0; i <= 9; ++i) {
        auto it = messages_.find("mess_R" + std::to_string(tp) + std::to_string(i));
        if (it == messages_.end()) continue;
        if (!premier) texte += '\n';
        texte += it->second;
        premier = false;
    }
    return texte;
}

// ---------------------------------------------------------------- index

std::string ActiviteTP::introduction() const
{
    std::string texte;
    // Lines are message10, message11 and so on. They do not clash with the feedback texts, whose
    // numbers are padded to three digits, as in message010.
    for (int i = 0; i < params_.lignesIntro; ++i) {
        if (i) texte += '\n';
        texte += message("message1" + std::to_string(i));
    }
    return texte;
}

// The order decides who wins: shared texts first, then the lab's feedback, then its own table,
// which may override either. Running it again at each index entry puts back texts changed in the
// meantime.
void ActiviteTP::remplirMessages()
{
    messages_["message15"] = kMessage15;
    messages_["message16"] = kMessage16;
    messages_["mess_MD01"] = kMessMD01;
    messages_["mess_MD02"] = kMessMD02;
    for (std::size_t i = 0; i < params_.retours.size(); ++i) messages_[nomMessage(int(i) + 1)] = params_.retours[i];
    for (const auto& [nom, texte] : table_) messages_[nom] = texte;
}

// Starts the series afresh: it clears the notes, puts the keypads back, refills the messages and
// rewires the buttons. The lab's initialiserIndex comes last, so it can change whatever was set
// here.
void ActiviteTP::entrerIndex()
{
    stop();
    ecranFrame_ = 0;
    // Capped at 10, the last TP slot; a lab may ask for fewer notes to be cleared.
    for (int i = 1; i <= std::min(params_.notesRemisesAZero, 10); ++i) {
        notTP[std::size_t(i)] = 0;
        maxTP[std::size_t(i)] = 0;
    }
    noteTot = 0;
    notesComptees_.fill(0);
    if (params_.indexRemetMaxTotAZero) maxTot = 0;
    nombreDeTP = params_.nombreDeTP;
    initialiserConstantes();

    champ("affichage")->setMouseEnabled(false);
    if (auto barre = child("barreScore")) barre->setVisible(false);  // TP505 has none at its index
    for (const auto& c : params_.claviers) {
        auto k = clavier(c.instance);
        k->setVisible(true);
        if (c.fermeALIndex) k->gotoAndStop(Clavier::kFermeReinit);
        if (c.placeALIndex) {
            k->setPosition(c.xIndex, c.yIndex);
            k->setScale(1);
        }
    }
    if (auto lecture = child("etiquetEtape")) lecture->setVisible(params_.lectureEtape);

    // The texts must be filled before introduction() reads them.
    remplirMessages();
    champ("affichage")->setText(introduction());

    auto brancher = [this](const BoutonIndex& b, void (ActiviteTP::*clic)(rt::Event&)) {
        auto bt = child(b.nom);
        if (!bt) return;
        bt->child<rt::TextField>("texteOption")->setText(b.ligne2.empty() ? b.ligne1 : b.ligne1 + "\n" + b.ligne2);
        bt->setHandCursor(true);
        bt->on(rt::Ev::Enter, this, &ActiviteTP::afficherConsignes);
        bt->on(rt::Ev::Leave, this, &ActiviteTP::afficherConsigne0);
        bt->on(rt::Ev::Click, this, clic);
    };
    for (const auto& b : params_.methodes) brancher(b, &ActiviteTP::allerMethode);
    for (const auto& b : params_.boutonsTP) brancher(b, &ActiviteTP::allerTP);

    montrerBoutons({});
    cabler(params_.cablageIndex);
    initialiserIndex();
}

void ActiviteTP::afficherConsignes(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    // Characters 3 and 4 of the name give the kind: "bt_MD1" gives "MD" and "bt_TP1" gives "TP".
    // Names shorter than five characters give none and leave the text as it is.
    std::string genre = nom.size() >= 5 ? nom.substr(3, 2) : "";
    if (genre == "MD") champ("affichage")->setText(message("message15"));
    if (genre == "TP") champ("affichage")->setText(message("message16"));
}

void ActiviteTP::afficherConsigne0()
{
    champ("affichage")->setText(introduction());
}

void ActiviteTP::allerMethode(rt::Event& e)
{
    if (!e.currentTarget) return;
    std::string nom = e.currentTarget->name();
    // The leave handlers come off before the jump: otherwise the pointer leaving the button could
    // write the introduction over the next screen's text.
    for (const auto& b : params_.methodes) child(b.nom)->off(rt::Ev::Leave, this, &ActiviteTP::afficherConsigne0);
    // Reads the single digit after the kind: "bt_MD3" sets noBt to 3. Without a digit there, noBt
    // keeps its value.
    if (nom.size() > 5 && nom[5] >= '0' && nom[5] <= '9') noBt = nom[5] - '0';
    for (const auto& b : params_.methodes)
        if (b.nom == nom) gotoAndStop(b.ecran);
}

void ActiviteTP::allerTP(rt::Event& e)
{
    if (!e.currentTarget) return;
    std::string nom = e.currentTarget->name();
    for (const auto& b : params_.boutonsTP) child(b.nom)->off(rt::Ev::Leave, this, &ActiviteTP::afficherConsigne0);
    // Here it is the last character that counts, and the number is stored through the script
    // members as a double.
    if (params_.tpStockeNumero && !nom.empty() && nom.back() >= '0' && nom.back() <= '9')
        members().set("noMetal", double(nom.back() - '0'));
    for (const auto& b : params_.boutonsTP)
        if (b.nom == nom) gotoAndStop(b.ecran);
}

// ---------------------------------------------------------------- screens

const Ecran* ActiviteTP::ecranCourant() const
{
    auto it = ecrans_.find(ecranFrame_);
    return it == ecrans_.end() ? nullptr : &it->second;
}

// Goes through all the buttons of this bar, so a button that is not in the list is hidden; an
// empty list hides the whole bar.
void ActiviteTP::montrerBoutons(const std::vector<std::string>& montres)
{
    for (const auto& nom : BarreNavigation::boutonsDe(params_.barre))
        bouton(nom)->setVisible(std::find(montres.begin(), montres.end(), nom) != montres.end());
}

// The order matters: the shared state is reset first so that initialiser can override it, and
// keypads are placed and fields wired after it, on the screen as the lab has set it up. The
// refresh handler comes last, when all it reads is ready.
void ActiviteTP::entrerEcran(int frame)
{
    ecranFrame_ = frame;
    // An empty text differs from any read-out, so the first refresh writes it even if the step is
    // the same as on the screen before.
    lectureEcrite_.clear();
    const Ecran& e = ecrans_.at(frame);
    montrerBoutons(e.boutons);
    if (e.notation.tp > 0) cabler(params_.cablageTP);
    // Counted before initialiser can add objects; gererPlans works out its stacking positions from
    // this number.
    nombreOccurences = numChildren();
    preparerEcran(e);
    if (e.initialiser) e.initialiser();
    poserClaviers();
    brancherChamps(e);
    on(rt::Ev::Refresh, rt::HandlerKey{this, kMiseAJour}, guarded(this, [this](rt::Event&) { actualiserEcran(); }));
}

// Shared by entry and reset, so it must bring a screen that is already in use back to its start:
// no drag, no focus, keypads closed and hidden, marking cleared.
void ActiviteTP::preparerEcran(const Ecran& e)
{
    arreterGlisse();
    retirerFocus();
    champ("affichage")->setMouseEnabled(false);
    champ(e.cible)->setMouseEnabled(false);
    for (const auto& c : params_.claviers) {
        auto k = clavier(c.instance);
        k->setVisible(false);
        k->gotoAndStop(Clavier::kFermeReinit);
    }
    // Without this, expliquerRien could bring back a keypad that has just been hidden.
    claviersEcartes_.clear();
    preparerNotation(e.notation);
}

void ActiviteTP::preparerTexteEtClavier()
{
    child("affichage")->setMouseEnabled(false);
    auto k = clavier();
    k->setVisible(false);
    k->gotoAndStop(Clavier::kFermeReinit);
}

void ActiviteTP::ecrireNumeroTP(int n)
{
    child<rt::TextField>("no_TP.etiqNo")->setText(std::to_string(n));
    child<rt::TextField>("no_TP.etiqDer")->setText(std::to_string(nombreDeTP));
}

void ActiviteTP::masquerA(const std::string& chemin, double x, double y)
{
    auto o = child(chemin);
    o->setPosition(x, y);
    o->setVisible(false);
}

void ActiviteTP::preparerNotation(const Notation& n)
{
    // The note arrays are used from 1 to 10; any other number means a screen without marking and
    // leaves everything unchanged.
    if (n.tp <= 0 || n.tp > 10) return;
    numeroDuTP = n.tp;
    // A maximum of 0 in the notation means that the lab's own maximum for this TP applies.
    maxTP[std::size_t(n.tp)] = n.max ? n.max : params_.maxTP(n.tp);
    ctrlValid = false;
    ecrireNumeroTP(numeroDuTP);
    child(n.panneau)->setVisible(false);
    // Nothing counts as right until the first marking, whatever the previous screen left here.
    precedent_.assign(n.items.size(), false);
    for (const auto& item : n.items) {
        if (item.marque.empty()) continue;
        // A mark that its question clip shows only on a later frame is set when it shows.
        auto m = child<rt::Clip>(item.marque);
        if (!m) continue;
        // Frame 2 is the wrong mark and frame 1 the right one, as marquer sets them, so every item
        // starts as not earned.
        m->gotoAndStop(2);
        m->setVisible(false);
    }
    auto bulle = child("bulleExplic");
    bulle->setVisible(false);
    bulle->setPosition(25, 50);
    bulle->child<rt::TextField>("etiquette")->setText(explications(n.tp));
}

// A field without a number of its own takes its position counted from 1: the third one is number
// 3.
unsigned ActiviteTP::numeroDe(const Ecran& e, std::size_t i)
{
    return e.champs[i].numero ? e.champs[i].numero : unsigned(i + 1);
}

void ActiviteTP::brancherChamps(const Ecran& e)
{
    for (std::size_t i = 0; i < e.champs.size(); ++i) {
        const Champ& c = e.champs[i];
        auto f = champ(c.chemin);
        if (!f) continue;
        // The minus is escaped so that it stands for itself, not for a range: "0-9" becomes
        // "0-9\-".
        if (!c.accepte.empty()) f->setAccepted(c.signe ? c.accepte + "\\-" : c.accepte);
        // The handlers keep the field's number, not its address, and look it up when they run, so
        // they hold no pointer into a screen that definirEcran may replace.
        unsigned n = numeroDe(e, i);
        f->on(rt::Ev::FocusIn, rt::HandlerKey{this, "ecrireClavier" + numero(n)},
              guarded(this, [this, n](rt::Event&) { ecrireClavier(n); }));
        f->on(rt::Ev::Change, rt::HandlerKey{this, "adopterSaisie" + numero(n)},
              guarded(this, [this, n](rt::Event&) { adopterSaisie(n); }));
        if (params_.activerVirgule) f->on(rt::Ev::FocusOut, this, &ActiviteTP::activerVirgule);
    }
    if (!e.champs.empty()) on(rt::Ev::Refresh, this, &ActiviteTP::ecrireValeur);
    bloquerClavierSysteme();
    for (const auto& chemin : e.listes) {
        auto liste = child<rt::ComboBox>(chemin);
        if (!liste) continue;
        if (liste->prompt().empty()) liste->setPrompt(kInviteListe);
        // Clears the choice left from an earlier visit, so the list shows its prompt again.
        liste->setSelectedIndex(-1);
    }
}

// Runs at each refresh. The lines are written to the display before the screen's own actualiser
// runs, so lines that actualiser changes show at the next refresh.
void ActiviteTP::actualiserEcran()
{
    const Ecran* e = ecranCourant();
    if (!e) return;
    ecrireAffichage(*e);
    if (params_.lectureEtape) {
        std::string lecture = lectureEtape(etape, e->notation.tp > 0 ? std::optional<bool>(ctrlValid) : std::nullopt);
        // Written on change only: a lab that writes its own read-out after this one keeps it.
        if (lecture != lectureEcrite_) child<rt::TextField>("etiquetEtape")->setText(lecture);
        lectureEcrite_ = lecture;
    }
    if (e->actualiser) e->actualiser();
}

void ActiviteTP::ecrireAffichage(const Ecran& e)
{
    if (e.mise == MiseEnLignes::Aucune) return;
    std::string texte = ligne1 + "\n" + ligne2 + "\n" + ligne3 + "\n";
    if (e.mise == MiseEnLignes::LigneVide) texte += "\n";
    texte += ligne4;
    if (params_.nombreLignes >= 5) texte += "\n" + ligne5;
    champ(e.cible)->setText(texte);
}

// ---------------------------------------------------------------- roads out

void ActiviteTP::quitterEcran(Route r)
{
    off(rt::Ev::Refresh, rt::HandlerKey{this, kMiseAJour});
    off(rt::Ev::Refresh, this, &ActiviteTP::ecrireValeur);
    arreterGlisse();
    retirerFocus();
    retenirPlaces();
    // Must be fetched before ecranFrame_ becomes 0, since the lookup goes by that number.
    const Ecran* e = ecranCourant();
    ecranFrame_ = 0;
    // A screen's own cleanup replaces the removal of stacked objects: if it wants them gone, it
    // has to call retirerPlans itself.
    if (e && e->nettoyer)
        e->nettoyer(r);
    else
        retirerPlans();
    for (auto* l : {&ligne1, &ligne2, &ligne3, &ligne4, &ligne5}) l->clear();
    if (auto affichage = champ("affichage")) affichage->setText("");  // not on every TC310 screen
    if (e) champ(e->cible)->setText("");
}

void ActiviteTP::detacherMiseAJour(const std::string&)
{
    quitterEcran(Route::Autre);
}

void ActiviteTP::poursuivre()
{
    // The target is worked out before the cleanup, which runs lab code.
    int suivant = currentFrame() + 1;
    quitterEcran(Route::Poursuivre);
    if (params_.poursuivreRecalcule) actualiserNotation();
    gotoAndStop(suivant);
}

void ActiviteTP::allerIndex()
{
    quitterEcran(Route::Index);
    gotoAndStop(1);
}

void ActiviteTP::allerBilan()
{
    quitterEcran(Route::Bilan);
    // The totals have to be ready before the jump, because entrerBilan prints them on arrival.
    if (params_.bilanRecalcule) actualiserNotation();
    gotoAndStop("bilan");
}

void ActiviteTP::allerA(int frame, Route r)
{
    quitterEcran(r);
    gotoAndStop(frame);
}

// ---------------------------------------------------------------- bar commands

void ActiviteTP::cabler(const std::vector<Commande>& cablage)
{
    using Action = void (ActiviteTP::*)();
    static const std::map<std::string, Action> shell = {
        {"poursuivre", &ActiviteTP::poursuivre},
        {"allerIndex", &ActiviteTP::allerIndex},
        {"allerBilan", &ActiviteTP::allerBilan},
        {"validerReponse", &ActiviteTP::validerReponse},
        {"montrerQuestions", &ActiviteTP::montrerQuestions},
        {"expliquer", &ActiviteTP::expliquer},
        {"expliquerRien", &ActiviteTP::expliquerRien},
        {"reset", &ActiviteTP::reset},
    };
    // The shell's names are tried first, so a lab command called "reset" would not be reached from
    // here. Buttons the bar lacks and actions known to neither side are skipped.
    for (const auto& c : cablage) {
        auto b = bouton(c.bouton);
        if (!b) continue;
        if (auto it = shell.find(c.action); it != shell.end()) {
            b->on(c.evenement, this, it->second);
        } else if (commandes_.count(c.action)) {
            std::string action = c.action;
            b->on(c.evenement, rt::HandlerKey{this, "commande:" + action}, guarded(this, [this, action](rt::Event&) {
                      if (auto it = commandes_.find(action); it != commandes_.end() && it->second) it->second();
                  }));
        }
    }
}

// Marks at the moment of the press, before ctrlValid is set; from then on noterEnDirect no longer
// changes the note. On a screen without marking it just sets the flag and sums again.
void ActiviteTP::validerReponse()
{
    if (const Ecran* e = ecranCourant(); e && e->notation.tp > 0 && e->notation.tp <= 10) {
        // One marking at the press: what the marks show, the note and the feedback agree.
        const Notation& n = e->notation;
        // Copies the keypad's buffer into its field first, so the answers are judged on what was
        // typed up to the press and not up to the last refresh.
        ecrireValeur();
        unsigned note = noteDe(n, marquer(n));
        notTP[std::size_t(n.tp)] = note;
        notAffiche = note;
        maxAffiche = maxTP[std::size_t(n.tp)];
        ecrirePanneau(n);
    }
    ctrlValid = true;
    actualiserNotation();
}

// Sums from zero each time, so pressing twice does not count a TP twice. With notesSommees at 3
// and notes 4, 0 and 5, noteTot is 9. notesComptees_ keeps the notes that went into this sum, for
// the rows of the final screen.
void ActiviteTP::actualiserNotation()
{
    noteTot = 0;
    maxTot = 0;
    notesComptees_.fill(0);
    for (int i = 1; i <= std::min(params_.notesSommees, 10); ++i) {
        notesComptees_[std::size_t(i)] = notTP[std::size_t(i)];
        noteTot += notTP[std::size_t(i)];
        maxTot += maxTP[std::size_t(i)];
    }
    afficherScore(child("barreScore").get(), noteTot, maxTot);
}

void ActiviteTP::montrerQuestions()
{
    bouton("btQuestions")->setVisible(false);
    bouton("btVerif")->setVisible(true);
}

// Goes through the same steps as an entry without leaving the frame, so the refresh handler under
// kMiseAJour stays hooked. The places are saved first, because poserClaviers puts the keypads back
// from what was remembered.
void ActiviteTP::reset()
{
    if (!params_.resetRejoue) return;
    const Ecran* e = ecranCourant();
    if (!e) return;
    retenirPlaces();
    preparerEcran(*e);
    if (e->initialiser) e->initialiser();
    poserClaviers();
    brancherChamps(*e);
}

void ActiviteTP::expliquer()
{
    child("bulleExplic")->setVisible(true);
    // The explanation is read whole: a keypad steps aside while it shows.
    for (const auto& c : params_.claviers) {
        auto k = clavier(c.instance);
        // Only keypads that are showing are noted, so expliquerRien brings back those and no
        // others.
        if (!k->visible()) continue;
        k->setVisible(false);
        claviersEcartes_.push_back(c.instance);
    }
}

void ActiviteTP::expliquerRien()
{
    child("bulleExplic")->setVisible(false);
    for (const auto& nom : claviersEcartes_) clavier(nom)->setVisible(true);
    claviersEcartes_.clear();
}

// ---------------------------------------------------------------- live marking

void ActiviteTP::changerNotation(Notation n)
{
    auto it = ecrans_.find(ecranFrame_);
    if (it == ecrans_.end()) return;
    it->second.notation = std::move(n);
    retirerFocus();
    preparerNotation(it->second.notation);
}

// Judges each item now and shows the result on its mark: frame 1 for right, frame 2 for wrong. An
// item without a test counts as wrong. The results also go to precedent_, which is the only trace
// for items that have no mark.
std::vector<bool> ActiviteTP::marquer(const Notation& n)
{
    std::vector<bool> justes(n.items.size(), false);
    precedent_.resize(n.items.size(), false);
    for (std::size_t i = 0; i < n.items.size(); ++i) {
        const Item& item = n.items[i];
        justes[i] = item.juste && item.juste();
        precedent_[i] = justes[i];
        if (!item.marque.empty()) child<rt::Clip>(item.marque)->gotoAndStop(justes[i] ? 1 : 2);
    }
    return justes;
}

// Gives the results of the last marking without judging again: from the frame of the mark where
// there is one, else from precedent_.
std::vector<bool> ActiviteTP::marquesPrecedentes(const Notation& n) const
{
    std::vector<bool> justes(n.items.size(), false);
    for (std::size_t i = 0; i < n.items.size(); ++i) {
        const Item& item = n.items[i];
        if (!item.marque.empty())
            justes[i] = child<rt::Clip>(item.marque)->currentFrame() == 1;
        else
            justes[i] = i < precedent_.size() && precedent_[i];
    }
    return justes;
}

// Adds the points of the right items, then lets the notation's rule, if any, turn the sum into the
// note. With items of 2, 1 and 3 points and the second wrong, the sum is 5.
unsigned ActiviteTP::noteDe(const Notation& n, const std::vector<bool>& justes) const
{
    unsigned somme = 0;
    for (std::size_t i = 0; i < n.items.size() && i < justes.size(); ++i)
        if (justes[i]) somme += n.items[i].points;
    return n.regle ? n.regle(somme) : somme;
}

void ActiviteTP::montrerMarques(const Notation& n, bool visible)
{
    for (const auto& item : n.items)
        if (!item.marque.empty()) child(item.marque)->setVisible(visible);
}

void ActiviteTP::ecrirePanneau(const Notation& n)
{
    child<rt::TextField>(n.panneau + ".etiquetteNote")->setText(numero(notAffiche));
    child<rt::TextField>(n.panneau + ".etiquetteMax")->setText(numero(maxAffiche));
}

std::string& ActiviteTP::ligne(int n)
{
    switch (n) {
        case 2:
            return ligne2;
        case 3:
            return ligne3;
        case 4:
            return ligne4;
        case 5:
            return ligne5;
        default:
            return ligne1;
    }
}

// Keeps the marking up to date before the check and shows the result after it. Before the check
// the note trails: an answer judged right in pass 1 enters notTP in pass 2 and notAffiche in pass
// 3. validerReponse closes that gap by marking at the press. After the check the marks are still
// refreshed, but the note stays as it was.
void ActiviteTP::noterEnDirect()
{
    const Ecran* e = ecranCourant();
    if (!e || e->notation.tp <= 0 || e->notation.tp > 10) return;
    const Notation& n = e->notation;
    auto tp = std::size_t(n.tp);
    if (!ctrlValid) {
        montrerMarques(n, false);
        // All five lines are emptied at each pass, so before the check just the prompt remains, on
        // the line the notation chose.
        for (int i = 1; i <= 5; ++i) ligne(i).clear();
        ligne(n.ligneInvite) = message(n.invite);
        notAffiche = notTP[tp];
        maxAffiche = maxTP[tp];
        child(n.panneau)->setVisible(false);
        ecrirePanneau(n);
        notTP[tp] = noteDe(n, marquesPrecedentes(n));
    } else {
        montrerMarques(n, true);
        if (auto reset = bouton("btReset")) reset->setVisible(false);  // not every bar has one
        if (n.ligneRenseignement > 0) ligne(n.ligneRenseignement) = message("message002");
        bouton("btVerif")->setVisible(false);
        bouton("btSuite")->setVisible(true);
        if (n.montrerExplique) bouton("btExplique")->setVisible(true);
        child(n.panneau)->setVisible(true);
        ligne1 = message(notAffiche == maxAffiche ? "message001" : "message003");
    }
    marquer(n);
}

// ---------------------------------------------------------------- answer fields and keypads

void ActiviteTP::retirerFocus()
{
    // A field that kept the focus gets no focus-in at the next tap, so its keypad never opens.
    auto* s = rt::Stage::current();
    if (!s) return;
    // Climbs from the focused object through its parents: the focus is dropped only when it lies
    // inside this lab, not when something else on the stage holds it.
    for (rt::DisplayObject* o = s->focus(); o; o = o->parent())
        if (o == this) {
            s->setFocus(nullptr);
            return;
        }
}

// The first match wins if two fields share a number. The pointer leads into the stored screen, so
// it is for immediate use and not for keeping.
const Champ* ActiviteTP::champNumero(unsigned n) const
{
    const Ecran* e = ecranCourant();
    if (!e) return nullptr;
    for (std::size_t i = 0; i < e->champs.size(); ++i)
        if (numeroDe(*e, i) == n) return &e->champs[i];
    return nullptr;
}

// Opens the keypad of the field that took the focus and makes that field the one served. In the
// AfficherSeulement mode it stops at showing the keypad and leaves both the buffer and noClavier
// alone.
void ActiviteTP::ecrireClavier(unsigned n)
{
    const Champ* c = champNumero(n);
    if (!c) return;
    auto k = clavier(c->clavier);
    if (params_.brancheClavier == BrancheClavier::AfficherSeulement) {
        k->setVisible(true);
        return;
    }
    for (const auto& autre : ecranCourant()->champs)
        if (autre.clavier != c->clavier) clavier(autre.clavier)->setVisible(false);
    k->setVisible(true);
    // Emptied before noClavier changes, so the digits typed for the previous field do not turn up
    // in this one.
    k->tampon().clear();
    if (auto num = k.as<ClavierNumVirtuel>()) num->accepterSigne(c->signe);
    noClavier = n;
}

// Finds the field the keypad writes to: the first one in the AfficherSeulement mode, else the one
// that last took the focus. A keypad that is not open serves none, and in the first mode it must
// be visible too.
const Champ* ActiviteTP::champServi() const
{
    const Ecran* e = ecranCourant();
    if (!e || e->champs.empty()) return nullptr;
    bool seulement = params_.brancheClavier == BrancheClavier::AfficherSeulement;
    const Champ* c = seulement ? &e->champs.front() : champNumero(noClavier);
    if (!c) return nullptr;
    auto k = clavier(c->clavier);
    if (!k || !k->ouvert() || (seulement && !k->visible())) return nullptr;
    return c;
}

void ActiviteTP::ecrireValeur()
{
    // Runs at each refresh and overwrites the field with the buffer, so the buffer holds the true
    // value while a keypad is open.
    if (const Champ* c = champServi()) champ(c->chemin)->setText(clavier(c->clavier)->tampon());
}

// The opposite way to ecrireValeur: text typed straight into the field goes into the buffer.
// Without it the next refresh would put the old buffer back over what was typed. Changes in a
// field that is not being served are ignored.
void ActiviteTP::adopterSaisie(unsigned n)
{
    const Champ* c = champServi();
    if (!c || c != champNumero(n)) return;
    auto k = clavier(c->clavier);
    const std::string& texte = champ(c->chemin)->text();
    if (auto num = k.as<ClavierNumVirtuel>())
        num->adopter(texte);
    else
        k->tampon() = texte;
}

void ActiviteTP::activerVirgule()
{
    for (const auto& c : params_.claviers) {
        // The typed lookup leaves out keypads of another class; of the numeric ones, those that
        // are open get their decimal comma back.
        auto k = child<ClavierNumVirtuel>(c.instance);
        if (k && k->ouvert()) k->rearmerVirgule();
    }
}

void ActiviteTP::bloquerClavierSysteme()
{
    // Acts on the fields in two ways, with a setting that keeps the system keyboard closed and a
    // handler that cancels its event, so the lab's keypad is the one used.
    const Ecran* e = ecranCourant();
    if (!e) return;
    for (const auto& c : e->champs) {
        auto f = champ(c.chemin);
        f->setKeepSoftKeyboardClosed(true);
        f->on(rt::Ev::SoftKeyboard, this, &ActiviteTP::preventSoftKeyboard);
    }
}

void ActiviteTP::preventSoftKeyboard(rt::Event& e)
{
    e.preventDefault();
}

// ---------------------------------------------------------------- stacking

void ActiviteTP::gererPlans(const std::vector<std::string>& ordre)
{
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        auto o = child(ordre[i]);
        if (!o) continue;
        // The first name gets the highest position: with 12 objects counted at entry, the first
        // goes to index 11 and the second to 10. An absent object leaves its position unused.
        setChildIndex(o.get(), nombreOccurences - 1 - int(i));
        plans_.insert(ordre[i]);
    }
}

void ActiviteTP::mettreDessus(const std::string& nom)
{
    gererPlans({nom});
}

void ActiviteTP::retirerPlans()
{
    // Works from a copy because retirer erases from plans_ as it goes.
    auto noms = plans_;
    retirer({noms.begin(), noms.end()});
}

void ActiviteTP::retirer(const std::vector<std::string>& noms)
{
    for (const auto& nom : noms) {
        if (auto o = child(nom)) removeChild(o.get());
        plans_.erase(nom);
    }
}

// ---------------------------------------------------------------- final note

void ActiviteTP::entrerBilan()
{
    // The final note is not one of the stored screens, so ecranCourant() should find nothing while
    // it shows.
    ecranFrame_ = 0;
    auto aff = champ("affichage");
    aff->setText("");
    aff->setMouseEnabled(false);
    for (const auto& c : params_.claviers) {
        auto k = clavier(c.instance);
        k->setVisible(false);
        k->gotoAndStop(Clavier::kFermeReinit);
    }
    if (params_.formeBilan == FormeBilan::Serie)
        bouton("btSuite")->setVisible(false);
    else
        montrerBoutons({"btIndex"});
    ecrireBilan();
    initialiserBilan();
}

void ActiviteTP::ecrireBilan()
{
    auto ecrire = [this](const std::string& nom, const std::string& texte) {
        child<rt::TextField>(nom)->setText(texte);
    };
    if (params_.formeBilan == FormeBilan::Serie) {
        int realises = 0;
        // The member holds the number of the TP on show, so those done are one fewer: 4 gives 3. A
        // missing member, one that is not a number, or a value below 1 gives 0.
        if (auto v = members().get("noTpAffiche"))
            if (auto d = std::get_if<double>(&*v)) realises = std::max(0, int(*d) - 1);
        ecrire("afficheScore", numero(noteTot) + " / " + numero(maxTot));
        ecrire("afficheRelative", numero(noteSur20(noteTot, maxTot)) + " / 20");
        ecrire("afficheRealises", std::to_string(realises) + " / " + std::to_string(params_.nombreDeTP));
        ecrire("afficheFinale", numero(noteTot) + " / 20");
        return;
    }
    // A TP left before "Vérifier" was not summed (unless the lab's "Terminer" sums first): its
    // row reads 0 like a TP not come to, as the score bar counts it.
    for (std::size_t k = 0; k < params_.lignesBilan.size(); ++k) {
        const LigneBilan& l = params_.lignesBilan[k];
        unsigned note = 0;
        // A row may gather several TPs: with notes of 4 and 5 for TPs 2 and 3, it shows 9 over the
        // row's own maximum. Numbers outside 1 to 10 are passed over.
        for (int tp : l.tps)
            if (tp >= 1 && tp <= 10) note += notesComptees_[std::size_t(tp)];
        ecrire("notAffiche" + std::to_string(k + 1), numero(note) + " / " + numero(l.max));
    }
    if (params_.formeBilan == FormeBilan::TotalEtNote) {
        // The total is set against the lab's fixed totalBilan, not maxTot, which sums the maxima
        // stored so far and so would leave out TPs that were not opened.
        ecrire("afficheTotal", numero(noteTot) + " / " + numero(params_.totalBilan));
        ecrire("afficheFinal", numero(noteSur20(noteTot, params_.totalBilan)) + " / 20");
    } else {
        ecrire("afficheFinal", numero(noteTot) + " / 20");
    }
}

// ---------------------------------------------------------------- lookups

rt::Ref<rt::DisplayObject> ActiviteTP::bouton(const std::string& nom, std::source_location where) const
{
    // The caller's source position is passed on, so the lookup receives the place that asked for
    // the button and not this line.
    return child("barreMenu." + nom, where);
}

rt::Ref<rt::TextField> ActiviteTP::champ(const std::string& chemin, std::source_location where) const
{
    return child<rt::TextField>(chemin, where);
}

rt::Ref<Clavier> ActiviteTP::clavier(const std::string& instance, std::source_location where) const
{
    std::string nom = instance;
    // An empty name means the lab's first keypad, or "clavier" when the lab declares none, so a
    // field with a single keypad need not name it.
    if (nom.empty()) nom = params_.claviers.empty() ? "clavier" : params_.claviers.front().instance;
    return child<Clavier>(nom, where);
}

}  // namespace kit
