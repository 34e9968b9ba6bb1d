/*
 * Runs the voltage bench: it plugs the multimeter leads into test points, reads the meter and
 * marks the answers. Each lead's position is kept as a letter, A to F for a point or Z for none.
 * preparerBanc resets the letters, the devices and the reading, and chooses the table; mesurer
 * then turns the letters, the selector and the switch into a display and lamp states. pointsValeur
 * marks a typed value against an exact figure and an accepted range.
 */
#include "multimet_boutons.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "tables.h"
#include "tp403.h"

namespace tp403 {

namespace {

constexpr double kDecalageFiche = 20;  // the plug stands above the point it is plugged into

// The test points a screen offers to the plugs, in the order they are tried.
std::string pointsOfferts(int frame)
{
    // The order matters when a plug touches two points at once, because the first letter that hits
    // wins. A frame not listed offers none, so the plug goes home.
    switch (frame) {
        case 11: case 12: case 13: return "ABCDEF";
        case 14: case 17: return "BCDE";
        case 15: case 18: return "ABCF";
        case 16: return "ADEF";
        default: return "";
    }
}

// Letters map to numbered clips: A is cible1 and F is cible6.
std::string nomCible(char lettre) { return "cible" + std::to_string(lettre - 'A' + 1); }

// kIndexV and kIndexMV are positions in this array and must change with its order, since
// preparerFeuille fills the lists from it.
const char* const kUnites[] = {"mA", "A", "mV", "V", "mΩ", "Ω", "kΩ"};
constexpr int kIndexV = 3, kIndexMV = 2;

}  // namespace

void TP403::positionnerFicheNoire() { positionnerFiche("conduNoir", ctrlConduNoir); }

void TP403::positionnerFicheRouge() { positionnerFiche("conduRouge", ctrlConduRouge); }

// Snaps the plug to the first point it touches and stores that point's letter, or sends it home
// and stores Z. It does not redraw the cable; CourbeDynamique::relacher does so after running the
// placement operation.
void TP403::positionnerFiche(const std::string& conducteur, std::string& lettre)
{
    auto lead = child(conducteur);
    auto fiche = lead->child("p_d");
    for (char l : pointsOfferts(currentFrame())) {
        auto point = child(nomCible(l));
        if (point && fiche->hitTestObject(*point)) {
            // The plug's coordinates are relative to its lead, hence the subtraction. With the
            // lead at (300, 200) and the point at (420, 150), the plug goes to (120, -70).
            fiche->setPosition(point->x() - lead->x(), point->y() - lead->y() - kDecalageFiche);
            fiche->child("metal")->setVisible(false);
            lettre = std::string(1, l);
            return;
        }
    }
    fiche->setPosition(CourbeDynamique::kMaisonX, CourbeDynamique::kMaisonY);
    fiche->child("metal")->setVisible(true);
    lettre = "Z";
}

// Places a plug without a hit test and without recording a letter. No release follows here, so the
// cable must be redrawn explicitly.
void TP403::placerFiche(const std::string& conducteur, const std::string& cible, double decalage)
{
    auto lead = child<CourbeDynamique>(conducteur);
    auto point = child(cible);
    auto fiche = lead->child("p_d");
    fiche->setPosition(point->x() - lead->x(), point->y() - lead->y() - decalage);
    fiche->child("metal")->setVisible(false);
    lead->actualiserClip2();
}

void TP403::ramenerFiches()
{
    for (const char* nom : {"conduNoir", "conduRouge", "condNoir", "condRouge"}) {
        // A screen may lack some of these leads, so an absent one is skipped. The stored letters
        // are not reset here; preparerBanc does that.
        auto lead = child<CourbeDynamique>(nom);
        if (!lead) continue;
        lead->setVisible(true);
        lead->ramener();
    }
}

void TP403::fermerInterrupteur(rt::Event& e)
{
    // Frame 2 is the closed position, the one mesurer tests for.
    auto* inter = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (inter) inter->gotoAndStop(inter->currentFrame() == 1 ? 2 : 1);
}

void TP403::preparerAppareils(const Appareils& a)
{
    child<rt::Clip>("paillasse")->gotoAndStop(6);
    auto gen = child<rt::Clip>("generateur");
    gen->gotoAndStop(a.generateur);
    gen->setMouseChildren(false);
    child<rt::Clip>("multimetre.boitier")->gotoAndStop(a.boitier);
    auto selecteur = child<MultimetBoutons>("multimetre.boutons");
    selecteur->gotoAndStop(a.calibre);
    selecteur->activer(a.selecteurLibre);
}

void TP403::preparerBanc(int tp, int generateur, unsigned maximum)
{
    ctrlConduRouge = ctrlConduNoir = "Z";
    signe.clear();
    valTension.clear();
    preparerTP(tp, maximum);
    preparerAppareils({.generateur = generateur, .boitier = 3, .calibre = 1, .selecteurLibre = true});
    child<rt::TextField>("multimetre.boutons.affichage")->setText("");
    ramenerFiches();
    valeurMaxi = "1______";
    tableCourante_ = &tableDuTP(tp);
}

void TP403::preparerFeuille(int frame, int reponses)
{
    auto feuille = child<rt::Clip>("aniQuest1");
    feuille->setVisible(false);
    feuille->gotoAndStop(frame);
    for (int k = 1; k <= reponses; ++k) {
        std::string bloc = "aniQuest1.reponse" + std::to_string(k);
        child<rt::TextField>(bloc + ".valeur")->setText("");
        auto cb = child<rt::ComboBox>(bloc + ".cb");
        cb->removeAll();
        for (const char* u : kUnites) cb->addItem(u);
        child("aniQuest1.smiley" + std::to_string(k))->setVisible(false);
    }
}

// The previous valTension goes into the reading and is replaced by the result, so successive calls
// are linked. The bench's current table takes precedence over the tp argument, which serves only
// when no table has been set.
void TP403::mesurer(int tp)
{
    child<rt::TextField>("affichRouge")->setText(ctrlConduRouge);
    child<rt::TextField>("affichNoir")->setText(ctrlConduNoir);
    Branchement b;
    b.rouge = ctrlConduRouge;
    b.noir = ctrlConduNoir;
    b.position = child<rt::Clip>("multimetre.boutons")->currentFrame();
    auto inter = child<rt::Clip>("inter");  // not on every screen's circuit
    // A circuit without a switch reports it as open.
    b.interFerme = inter && inter->currentFrame() == 2;
    Lecture l = lire(tableCourante_ ? *tableCourante_ : tableDuTP(tp), b, valTension, valeurMaxi);
    signe = l.signe;
    valTension = l.valTension;
    child<rt::TextField>("multimetre.boutons.affichage")->setText(l.affichage);
    child<rt::Clip>("lampe1.ampoule")->gotoAndStop(l.ampoule1);
    if (auto ampoule2 = child<rt::Clip>("lampe2.ampoule")) ampoule2->gotoAndStop(l.ampoule2);  // circuits of one lamp
}

// Gives 2 points for the exact value, 1 for a value in the accepted range and 0 otherwise. Volts
// and millivolts both count: for an exact 4.5 V, either 4.5 with V or 4500 with mV earns 2. Any
// other unit, or none chosen, earns 0.
int TP403::pointsValeur(int reponse, const kit::Decimal& exacte, const kit::Intervalle& approchee) const
{
    std::string bloc = "aniQuest1.reponse" + std::to_string(reponse);
    const std::string saisie = texte(bloc + ".valeur");
    int unite = choix(bloc + ".cb");
    if (kit::egalAvecUnite(saisie, unite, {{kIndexV, exacte}, {kIndexMV, exacte.decale(3)}})) return 2;
    auto lu = kit::Decimal::lire(saisie);
    if (!lu || kit::estVide(saisie)) return 0;
    if (unite == kIndexV && approchee.contient(*lu)) return 1;
    // The range is given in volts, so its bounds are shifted to millivolts while each keeps its
    // inclusive or exclusive state.
    kit::Intervalle enMilli{approchee.bas.decale(3), approchee.haut.decale(3), approchee.basInclus,
                            approchee.hautInclus};
    if (unite == kIndexMV && enMilli.contient(*lu)) return 1;
    return 0;
}

}  // namespace tp403
