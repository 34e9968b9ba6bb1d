/*
 * Runs the converter by polling: each Refresh event copies the keypad into the entry field, reads
 * that field as an exact decimal, shifts it by the chosen unit's power of ten into `volts_`, and
 * writes one digit of it per column. The list and the column buttons only change state
 * (`ctrlUnite`, the selected column, the result text), and the next tick brings the table into
 * line. The holder's frames 1 and 2 close and open the same panel. Calculations use kit::Decimal;
 * the double members are copies made afterwards.
 */
#include "convertisseur.h"

#include "conversion.h"
#include "kit/clavier_num.h"
#include "kit/etiquette_inerte.h"
#include "platform/core/combo_box.h"
#include "platform/core/numbers.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"

namespace tp403 {

namespace {

struct Colonne {
    const char* bouton;
    const char* cellule;
    const char* membre;
    int puissance;
    const char* prefixe;  // heading before the unit; nullptr for a column without heading
    const char* suffixe;  // result suffix; nullptr for a column that is no unit
};

// One row per column, from the highest place down. A row's index is also its index in `chiffres`,
// so the order must match that array. An empty prefix differs from nullptr: "" still gives the
// heading "V", while nullptr leaves the heading blank.
constexpr Colonne kPlaces[ConvertisseurVolts0::kColonnes] = {
    {"bt10", "mega_U", "valmega", 6, "M", " MV"},
    {"bt11", "hectokilo_u", "valhectokilo", 5, nullptr, nullptr},
    {"bt12", "decakilo_U", "valdecakilo", 4, nullptr, nullptr},
    {"bt13", "kilo_U", "valkilo", 3, "k", " kV"},
    {"bt14", "hecto_U", "valhecto", 2, nullptr, nullptr},
    {"bt15", "deca_U", "valdeca", 1, nullptr, nullptr},
    {"bt16", "unite_U", "valunite", 0, "", " V"},
    {"bt17", "deci_U", "valdixieme", -1, nullptr, nullptr},
    {"bt18", "centi_U", "valcentieme", -2, nullptr, nullptr},
    {"bt19", "milli_U", "valmillieme", -3, "m", " mV"},
    {"bt20", "dixmilli_U", "valdixmillieme", -4, nullptr, nullptr},
    {"bt21", "centmilli_U", "valcentmillieme", -5, nullptr, nullptr},
    {"bt22", "micro_U", "valmicro", -6, "µ", " µV"},
};

// The entries of the unit list and the power of ten of each; "Unité" is no unit.
constexpr const char* kUnites[] = {"Unité", "kV", "V", "mV"};
// Indexed like `kUnites`. The 0 of "Unité" only fills the slot, since uniteChoisie returns nothing
// for that entry.
constexpr int kPuissances[] = {0, 3, 0, -3};

// What stays on screen while the converter is closed.
constexpr const char* kBoutonOuvrir = "btConvertisseur";

// A text that can't be read as a double gives 0; only the mirror members use this result, not the
// digits.
double enReel(const kit::Decimal& d) { return rt::readTypedNumber(d.texte()).value_or(0); }

const Colonne* colonneDu(const std::string& bouton)
{
    for (const auto& c : kPlaces)
        if (bouton == c.bouton) return &c;
    return nullptr;
}

}  // namespace

BtColonne::BtColonne()
{
    kit::figerAvecEtiquetteInerte(*this);
}

ConvertisseurVolts0::ConvertisseurVolts0()
{
    members().expose({{"unit1", &unit1}, {"nombreAConvertir", &nombreAConvertir}, {"nombre", &nombre},
                      {"nombreInitial", &nombreInitial}, {"ctrlUnite", &ctrlUnite}, {"etape", &etape}, {"msg0", &msg0},
                      {"msg1", &msg1}});
    // Each digit is exposed under its column's member name by address, so `chiffres` must keep its
    // fixed storage.
    for (int i = 0; i < kColonnes; ++i) members().expose(kPlaces[i].membre, &chiffres[std::size_t(i)]);
    frameScript(1, [this] { demarrer(); });
}

void ConvertisseurVolts0::demarrer()
{
    // Everything below looks up named children, which is why it runs from the script of frame 1
    // and not from the constructor.
    auto clavier = child("clavier");
    clavier->setVisible(false);
    auto saisie = child<rt::TextField>("asaisir");
    saisie->on(rt::Ev::FocusIn, this, &ConvertisseurVolts0::afficherClavier);
    on(rt::Ev::Refresh, this, &ConvertisseurVolts0::actualiserParTick);
    saisie->setKeepSoftKeyboardClosed(true);
    saisie->on(rt::Ev::SoftKeyboard, this, &ConvertisseurVolts0::preventSoftKeyboard);
    ctrlUnite = false;
    nombreInitial = 0;
    stop();
    auto bt13 = child("bt13");
    child("virgule")->setX(bt13->x() + bt13->width());
    msg0 = "1) Saisis la valeur au clavier et sélectionne l'unité du nombre à convertir.";
    msg1 = "2) Clique sur la colonne de ton choix dans le tableau.";
    // Fills the list and records its selection before the list's own listeners are attached below.
    initialiser();
    child("btConvertisseur")->on(rt::Ev::Click, this, &ConvertisseurVolts0::afficherMasquer);
    auto cb = child<rt::ComboBox>("cb");
    cb->on(rt::Ev::Open, this, &ConvertisseurVolts0::initialiserTableau);
    cb->on(rt::Ev::Change, this, &ConvertisseurVolts0::controlerChoixUnites);
}

void ConvertisseurVolts0::initialiser()
{
    child<rt::Clip>("btConvertisseur")->gotoAndStop(1);
    nombreInitial = 0;
    volts_ = kit::Decimal();
    saisie_ = kit::Decimal();
    nombre = nombreAConvertir = 0;
    child("virgule")->setVisible(false);
    // Must be set before the loop, which builds the headings from it: "k" + "V" gives "kV".
    unit1 = "V";
    for (const auto& c : kPlaces) {
        if (c.suffixe) child<rt::Clip>(std::string(c.cellule) + ".trait")->gotoAndStop(2);
        auto bt = child(c.bouton);
        // Only columns that stand for a unit can be clicked; the places between them just show a
        // digit.
        bt->setMouseEnabled(c.suffixe != nullptr);
        bt->child<rt::TextField>("etiquette")->setText(c.prefixe ? c.prefixe + unit1 : "");
    }
    remplirUnites();
    auto saisie = child<rt::TextField>("asaisir");
    saisie->setAccepted("0-9.");
    saisie->setText("");
    etape = 0;
}

void ConvertisseurVolts0::remplirUnites()
{
    auto cb = child<rt::ComboBox>("cb");
    cb->removeAll();
    for (const char* u : kUnites) cb->addItem(u);
    // Refilling may move the selection, so the index is read back; otherwise controlerChoixUnites
    // would compare the next choice with an outdated one.
    choixPrecedent_ = cb->selectedIndex();
}

void ConvertisseurVolts0::fermer()
{
    child<rt::Clip>("btConvertisseur")->gotoAndStop(1);
    // Clears `ctrlUnite`, so the next tick returns to step 0 and removes the click handlers from
    // the unit columns.
    initialiserTableau();
    child<rt::TextField>("asaisir")->setText("");
    auto clavier = child<kit::ClavierNumVirtuel>("clavier");
    clavier->setVisible(false);
    clavier->gotoAndStop(1);
    // ecrireValeur copies this text into the field whenever the keypad is open, so an old entry
    // left here would come back at the next opening.
    clavier->nTotal.clear();
    remplirUnites();
    montrerFenetre(false);
}

void ConvertisseurVolts0::ouvrir()
{
    child<rt::Clip>("btConvertisseur")->gotoAndStop(2);
    if (auto* scene = rt::Stage::current()) scene->setFocus(nullptr);
    montrerFenetre(true);
}

void ConvertisseurVolts0::montrerFenetre(bool oui)
{
    // The keypad, the comma and the result keep their own rules when the window opens.
    for (const auto& enfant : children()) {
        const std::string& n = enfant->name();
        // The open button has to stay visible because it is the only way back in. The other three
        // are skipped so that opening doesn't reveal an empty keypad, comma or result; closing
        // hides the last two below, and fermer hides the keypad.
        if (n == kBoutonOuvrir || n == "clavier" || n == "virgule" || n == "resultat") continue;
        enfant->setVisible(oui);
    }
    if (!oui) {
        child("virgule")->setVisible(false);
        child("resultat")->setVisible(false);
    }
}

void ConvertisseurVolts0::afficherClavier() { child("clavier")->setVisible(true); }

void ConvertisseurVolts0::ecrireValeur()
{
    // While the keypad is visible and open, its text replaces the field's content at every tick;
    // otherwise the field keeps what it holds.
    auto clavier = child<kit::ClavierNumVirtuel>("clavier");
    if (clavier && clavier->visible() && clavier->ouvert())
        child<rt::TextField>("asaisir")->setText(clavier->nTotal);
}

void ConvertisseurVolts0::preventSoftKeyboard(rt::Event& e) { e.preventDefault(); }

void ConvertisseurVolts0::afficherMasquer()
{
    auto* holder = dynamic_cast<rt::Clip*>(parent());
    // The button's current frame is the open or closed state: 1 is closed, 2 is open. The holder's
    // frame scripts also call ouvrir and fermer, so both must give the same result when run twice;
    // the direct call covers a panel whose parent is no clip.
    if (child<rt::Clip>("btConvertisseur")->currentFrame() == 1) {
        if (holder) holder->gotoAndStop(2);
        ouvrir();
    } else {
        if (holder) holder->gotoAndStop(1);
        fermer();
    }
}

void ConvertisseurVolts0::initialiserTableau()
{
    // Runs each time the unit list opens and when the panel closes: the table goes back to
    // `nombreInitial` with no column selected until a unit is chosen.
    ctrlUnite = false;
    volts_ = kit::Decimal::entier(nombreInitial);
    nombre = enReel(volts_);
    deselectionnerColonnes();
}

void ConvertisseurVolts0::deselectionnerColonnes()
{
    child("virgule")->setVisible(false);
    for (const auto& c : kPlaces) child<rt::Clip>(c.bouton)->gotoAndStop(1);
}

void ConvertisseurVolts0::controlerChoixUnites()
{
    int choix = child<rt::ComboBox>("cb")->selectedIndex();
    // A Change event with the same index does nothing, so a column picked by clicking keeps its
    // selection.
    if (choix == choixPrecedent_) return;
    choixPrecedent_ = choix;
    if (choix >= 1 && choix <= 3) {
        ctrlUnite = true;
        // Indexed by list entry, in the order of `kUnites`: 1 is kV, 2 is V, 3 is mV. Adding a
        // unit means changing both arrays, `kPuissances` and the limits 1 to 3 here and in
        // uniteChoisie.
        static constexpr const char* kBoutons[] = {"", "bt13", "bt16", "bt19"};
        selectionnerColonne(kBoutons[choix]);
    } else {
        ctrlUnite = false;
        deselectionnerColonnes();
    }
}

void ConvertisseurVolts0::selectionnerColonne(const std::string& bouton)
{
    for (const auto& c : kPlaces) child<rt::Clip>(c.bouton)->gotoAndStop(bouton == c.bouton ? 2 : 1);
    auto bt = child(bouton);
    auto virgule = child("virgule");
    // The comma sits on the right edge of the selected column, because that column holds the ones
    // digit when the value is expressed in its unit.
    virgule->setX(bt->x() + bt->width());
    virgule->setVisible(true);
}

std::optional<int> ConvertisseurVolts0::uniteChoisie() const
{
    // Also covers a list without a selection, as long as its index lies outside 1 to 3.
    int choix = child<rt::ComboBox>("cb")->selectedIndex();
    if (choix < 1 || choix > 3) return std::nullopt;
    return kPuissances[choix];
}

void ConvertisseurVolts0::actualiserParTick()
{
    // The order matters: the field is filled first, then read into `saisie_`, then shifted into
    // `volts_`, and only then split into digits. Any other order would show values one tick late.
    ecrireValeur();
    actualiserAffichage();
    placerChiffres();
    afficherValeursUnites();
}

void ConvertisseurVolts0::actualiserAffichage()
{
    saisie_ = kit::Decimal::lire(child<rt::TextField>("asaisir")->text());
    nombreAConvertir = saisie_ ? enReel(*saisie_) : 0;
    // Written before `etape` is recomputed, so the field shows the step of the previous tick.
    child<rt::TextField>("afficheEtape")->setText(rt::numberToText(etape));
    child<rt::TextField>("consigne")->setText(msg0 + "\n" + msg1);
    etape = ctrlUnite ? 1 : 0;
    for (const auto& c : kPlaces) {
        if (!c.suffixe) continue;
        auto bt = child<rt::Clip>(c.bouton);
        // Without a chosen unit, the unit columns are put back to their normal look and lose their
        // click handler at every tick, so a selection can't outlive the unit.
        if (etape == 0) {
            bt->setHandCursor(false);
            bt->gotoAndStop(1);
            bt->off(rt::Ev::Release, this, &ConvertisseurVolts0::actionSurColonne);
        } else {
            bt->setHandCursor(true);
            bt->on(rt::Ev::Release, this, &ConvertisseurVolts0::actionSurColonne);
        }
    }
    if (etape == 0) child("resultat")->setVisible(false);
}

void ConvertisseurVolts0::placerChiffres()
{
    auto unite = uniteChoisie();
    // An entry that reads as no number has no digits to show: the table stays at 0.
    if (ctrlUnite && unite && saisie_)
        volts_ = saisie_->decale(*unite);
    else
        volts_ = kit::Decimal::entier(nombreInitial);
    nombre = enReel(volts_);
}

void ConvertisseurVolts0::afficherValeursUnites()
{
    for (int i = 0; i < kColonnes; ++i) {
        const auto& c = kPlaces[std::size_t(i)];
        // 2500 gives 2 in the kilo column, 5 in the hecto column and 0 elsewhere. Places above the
        // millions have no column, so their digits don't appear.
        int chiffre = chiffreA(volts_, c.puissance);
        chiffres[std::size_t(i)] = unsigned(chiffre);
        child(c.cellule)->child<rt::TextField>("etiquette")->setText(std::to_string(chiffre));
    }
}

void ConvertisseurVolts0::actionSurColonne(rt::Event& e)
{
    if (!e.currentTarget || !ctrlUnite) return;
    const Colonne* c = colonneDu(e.currentTarget->name());
    auto unite = uniteChoisie();
    if (!c || !c->suffixe || !unite) return;
    // The column is selected even when the entry is not a number; only the result needs a readable
    // entry.
    selectionnerColonne(c->bouton);
    if (!saisie_) return;
    auto resultat = child<rt::TextField>("resultat");
    // The shift is the difference between the two powers. 0.5 in mV clicked on kV gives -3 - 3 =
    // -6, so 0.0000005, written "5e-7 kV".
    resultat->setText(texteCourt(saisie_->decale(*unite - c->puissance)) + c->suffixe);
    resultat->setVisible(true);
}

ConvertisseurVolts::ConvertisseurVolts()
{
    // Frame 1 closes the panel and frame 2 opens it, so moving the holder is enough to change its
    // state. The pointer is tested because the panel may not be there as the expected type.
    frameScript(1, [this] {
        stop();
        if (auto* p = panneau()) p->fermer();
    });
    frameScript(2, [this] {
        if (auto* p = panneau()) p->ouvrir();
    });
}

ConvertisseurVolts0* ConvertisseurVolts::panneau() const
{
    return child<ConvertisseurVolts0>("convertisseur0").get();
}

}  // namespace tp403
