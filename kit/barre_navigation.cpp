/*
 * Runs the hover behaviour of a navigation bar whose variant decides its symbol, its buttons and
 * one of its captions. The frame 1 script records the rest scale and wires the buttons present;
 * entering one then shows the strip barre, writes the caption and enlarges the button, and leaving
 * or releasing it undoes all three. No click command is attached here.
 */
#include "barre_navigation.h"

#include <algorithm>

#include "platform/core/text_field.h"

namespace kit {

namespace {

struct Legende {
    const char* bouton;
    const char* texte;
};

// Straight apostrophes, as the bar has always written them.
constexpr Legende kLegendes[] = {
    {"btIndex", "Revenir à l'index"},
    {"btCorrige", "Corriger"},
    {"btSuite", "Poursuivre"},
    {"btVerif", "Vérifier mes réponses"},
    {"btFin", "Terminer et obtenir une note"},
    {"btExplique", "Expliquer"},
    {"btQuestions", "Répondre aux questions"},
    {"btReset", "Recommencer l'expérience"},
    {"btGraph", "Afficher le graphique"},
    {"btTableau", "Montrer tableau"},
};
// Replaces the btCorrige caption on the TC509 bar, which otherwise has the standard eight buttons.
constexpr const char* kAide = "À l'aide !";

// btReset must stay last: the TP505 list is this one without its final entry.
const std::vector<std::string> kHuit = {"btIndex", "btCorrige",  "btSuite",     "btVerif",
                                        "btFin",   "btExplique", "btQuestions", "btReset"};

}  // namespace

BarreNavigation::BarreNavigation(VarianteBarre v) : variante_(v)
{
    members().expose("echX", &echX);
    members().expose("echY", &echY);
    frameScript(1, [this] { demarrer(); });
}

const char* BarreNavigation::symbole(VarianteBarre v)
{
    switch (v) {
        case VarianteBarre::TC311:
            return "barreNavigationTC311";
        case VarianteBarre::TC406:
            return "barreNavigationTC406";
        case VarianteBarre::TC509:
            return "barreNavigationTC509";
        case VarianteBarre::TP505:
            return "barreNavigationTP505";
        case VarianteBarre::Standard:
            break;
    }
    return "barreNavigation";
}

// Returns a reference to a list that outlives the call: the variants' lists are static, built once
// on the first call, and the others share kHuit.
const std::vector<std::string>& BarreNavigation::boutonsDe(VarianteBarre v)
{
    static const std::vector<std::string> tc311 = [] {
        auto b = kHuit;
        b.push_back("btGraph");
        return b;
    }();
    static const std::vector<std::string> tc406 = [] {
        auto b = kHuit;
        b.push_back("btTableau");
        return b;
    }();
    static const std::vector<std::string> tp505(kHuit.begin(), kHuit.end() - 1);
    switch (v) {
        case VarianteBarre::TC311:
            return tc311;
        case VarianteBarre::TC406:
            return tc406;
        case VarianteBarre::TP505:
            return tp505;
        case VarianteBarre::Standard:
        case VarianteBarre::TC509:
            break;
    }
    return kHuit;
}

// Gives an empty caption for a name outside this bar's own buttons, even one the table knows:
// btGraph has a text on TC311 but none on TC406.
std::string BarreNavigation::legende(const std::string& bouton) const
{
    const auto& b = boutons();
    if (std::find(b.begin(), b.end(), bouton) == b.end()) return "";
    if (bouton == "btCorrige" && variante_ == VarianteBarre::TC509) return kAide;
    for (const auto& l : kLegendes)
        if (bouton == l.bouton) return l.texte;
    return "";
}

void BarreNavigation::demarrer()
{
    auto index = child("btIndex");
    // One scale serves the whole bar, taken from btIndex; without that button echX and echY keep
    // their earlier values.
    if (index) {
        echX = index->scaleX();
        echY = index->scaleY();
    }
    stop();
    auto etiquette = child<rt::TextField>("etiquette");
    etiquette->setText("");
    etiquette->setMouseEnabled(false);
    child("barre")->setVisible(false);
    for (const auto& nom : boutons()) {
        auto b = child(nom);
        if (!b) continue;
        b->on(rt::Ev::Enter, this, &BarreNavigation::zoomer);
        b->on(rt::Ev::Leave, this, &BarreNavigation::dezoomer);
        // Release also restores the rest look, so a pressed button shrinks back without waiting
        // for the pointer to leave it.
        b->on(rt::Ev::Release, this, &BarreNavigation::dezoomer);
    }
}

void BarreNavigation::zoomer(rt::Event& e)
{
    auto* b = e.currentTarget;
    if (!b) return;
    child("barre")->setVisible(true);
    child<rt::TextField>("etiquette")->setText(legende(b->name()));
    // Twice the rest scale rather than twice the current one, so entering again without a Leave
    // changes nothing.
    b->setScaleX(2 * echX);
    b->setScaleY(2 * echY);
}

void BarreNavigation::dezoomer(rt::Event& e)
{
    auto* b = e.currentTarget;
    if (!b) return;
    child<rt::TextField>("etiquette")->setText("");
    b->setScaleX(echX);
    b->setScaleY(echY);
    child("barre")->setVisible(false);
}

}  // namespace kit
