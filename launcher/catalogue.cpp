/*
 * Holds the fixed table of topics and the screens that list them, and joins to it the modules the
 * labs offer at run time. offerModule() files an offer under a topic's button, and
 * sujetsDeLaPage() picks a page's topics by the prefix of their button names and fills in the
 * offers known at that moment. An offer made later shows only in lists asked for afterwards. The
 * tables themselves are never changed.
 */
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace launcher {

namespace {

// Titles as stored, straight and typographic apostrophes as they stand. Which topics open a
// module, the labs say (offerModule).
constexpr std::array<Sujet, 62> kSujets{{
    {"bt_ItemP501", "Sources, formes et transferts d'énergie", {}, {}},
    {"bt_ItemP502", "Le circuit électrique", {}, {}},
    {"bt_ItemP503", "Montages électriques", {}, {}},
    {"bt_ItemP504", "Une installation électrique", {}, {}},
    {"bt_ItemP505", "Placer des\ninterrupteurs", {}, {}},
    {"bt_ItemP506", "Schématiser des circuits électriques", {}, {}},
    {"bt_ItemP507", "Utiliser un logiciel de traitement vidéo", {}, {}},
    {"bt_ItemP508", "Propagation de la lumière", {}, {}},
    {"bt_ItemP509", "Optique et mathématiques", {}, {}},
    {"bt_ItemP510", "Les éclipses", {}, {}},
    {"bt_ItemP401", "Convertisseurs d’énergie", {}, {}},
    {"bt_ItemP402", "Intensité", {}, {}},
    {"bt_ItemP403", "Tension", {}, {}},
    {"bt_ItemP404", "Mesurer et calculer des intensités", {}, {}},
    {"bt_ItemP405", "Mesurer et calculer des tensions", {}, {}},
    {"bt_ItemP406", "Adaptation", {}, {}},
    {"bt_ItemP407", "La Vitesse", {}, {}},
    {"bt_ItemP408", "Mouvement et vitesse", {}, {}},
    {"bt_ItemP409", "Vitesse de la lumière", {}, {}},
    {"bt_ItemP410", "Son et mesure de distances", {}, {}},
    {"bt_ItemP301", "L’énergie cinétique", {}, {}},
    {"bt_ItemP302", "La distance d’arrêt", {}, {}},
    {"bt_ItemP303", "Résistance d’un conducteur", {}, {}},
    {"bt_ItemP304", "Le code des couleurs dans les résistances", {}, {}},
    {"bt_ItemP305", "La loi d’Ohm", {}, {}},
    {"bt_ItemP306", "Puissance électrique", {}, {}},
    {"bt_ItemP307", "Le poids et la masse", {}, {}},
    {"bt_ItemP308", "Les variations du poids", {}, {}},
    {"bt_ItemP309", "Interactions et équilibre", {}, {}},
    {"bt_ItemP310", "La gamme musicale", {}, {}},
    {"bt_ItemC501", "Masse volumique d'un solide", {}, {}},
    {"bt_ItemC502", "Masse et volume d’un liquide", {}, {}},
    {"bt_ItemC503", "Masse, volume et dissolution", {}, {}},
    {"bt_ItemC504", "Changements d’état", {}, {}},
    {"bt_ItemC505", "Masse, volume et changement d’état", {}, {}},
    {"bt_ItemC506", "Obtenir de l’eau pure", {}, {}},
    {"bt_ItemC507", "Liquides non-miscibles", {}, {}},
    {"bt_ItemC508", "Reconnaître un liquide", {}, {}},
    {"bt_ItemC509", "La solubilité", {}, {}},
    {"bt_ItemC510", "Le gaz d’une eau pétillante", {}, {}},
    {"bt_ItemC401", "Identifier des gaz", {}, {}},
    {"bt_ItemC402", "Quel est le gaz le plus dense ?", {}, {}},
    {"bt_ItemC403", "Flotte ou coule ?", {}, {}},
    {"bt_ItemC404", "Relation entre masse et volume", {}, {}},
    {"bt_ItemC405", "Atomes et molécules", {}, {}},
    {"bt_ItemC406", "Transformations chimiques", {}, {}},
    {"bt_ItemC407", "Combustion d’un gaz", {}, {}},
    {"bt_ItemC408", "Conservation de la masse", {}, {}},
    {"bt_ItemC409", "Dioxygène ou dioxyde de carbone ?", {}, {}},
    {"bt_ItemC410", "Le fer et le dioxygène", {}, {}},
    {"bt_ItemC301", "Électrolyse de l’eau", {}, {}},
    {"bt_ItemC302", "Reconnaître des matériaux", {}, {}},
    {"bt_ItemC303", "Atome ou ion ?", {}, {}},
    {"bt_ItemC304", "Reconnaissance des ions", {}, {}},
    {"bt_ItemC305", "Migrations d’ions", {}, {}},
    {"bt_ItemC306", "Métallisations", {}, {}},
    {"bt_ItemC307", "Le fer & l’ion cuivre", {}, {}},
    {"bt_ItemC308", "Dilutions", {}, {}},
    {"bt_ItemC309", "Variations du pH", {}, {}},
    {"bt_ItemC310", "Métal et l’acide chlorhydrique", {}, {}},
    {"bt_ItemC311", "Solutions acides et solutions basiques", {}, {}},
    {"bt_ItemC312", "Le noyau atomique", {}, {}},
}};

// One entry per level, on screens 2 to 7. The prefix is what ties topics to a page: "bt_ItemP5"
// takes bt_ItemP501 to bt_ItemP510. A new topic therefore needs only a button name with the right
// prefix, and prefixes must not overlap or a topic would be listed on two pages.
constexpr std::array<Page, 6> kPages{{
    {2, "bt_ItemP500", "TP-Phys\nniveau 1", "bt_ItemP5", 150, aGauche({3, 4, 7, 8, 10}), false},
    {3, "bt_ItemP400", "TP-Phys\nniveau 2", "bt_ItemP4", 150, aGauche({3, 4, 7, 8, 10}), false},
    {4, "bt_ItemP300", "TP-Phys\nniveau 3", "bt_ItemP3", 140, aGauche({3, 4, 7, 8, 9, 10}), false},
    {5, "bt_ItemC500", "TP-Chim\nniveau 1", "bt_ItemC5", 150, aGauche({3, 6, 9, 10}), true},
    {6, "bt_ItemC400", "TP-Chim\nniveau 2", "bt_ItemC4", 150, aGauche({3, 6, 9, 10}), true},
    {7, "bt_ItemC300", "TP-Chim\nniveau 3", "bt_ItemC3", 140, aGauche({3, 4, 7, 8, 11, 12}), true},
}};

// Owns its strings, since the topics handed out only view them.
struct Offre {
    std::string chargeur;
    std::string module;
};

// By topic button; a map, so that the views a Sujet holds stay valid.
std::map<std::string, Offre, std::less<>>& offres()
{
    // Created on the first call, so an offer can be filed at any point of the start-up.
    // std::less<> allows a lookup by view without building a string.
    static std::map<std::string, Offre, std::less<>> parBouton;
    return parBouton;
}

}  // namespace

// Returns false and files nothing when no topic has that button. The test comes before the move,
// which empties `button`. A second offer for the same button replaces the first.
bool offerModule(std::string button, std::string handler, std::string stem)
{
    if (std::none_of(kSujets.begin(), kSujets.end(), [&](const Sujet& s) { return s.bouton == button; }))
        return false;
    offres()[std::move(button)] = {std::move(handler), std::move(stem)};
    return true;
}
std::span<const Page> pages() { return kPages; }

// Null for a screen that lists no topics, so callers must test the result.
const Page* pageDeLEcran(int ecran)
{
    for (const auto& p : kPages)
        if (p.ecran == ecran) return &p;
    return nullptr;
}

// Compares the whole name of the level's button, such as "bt_ItemP500", not the prefix of its
// topics. Null when no level has it.
const Page* pageDuNiveau(std::string_view bouton)
{
    for (const auto& p : kPages)
        if (p.niveau == bouton) return &p;
    return nullptr;
}

std::vector<Sujet> sujetsDeLaPage(const Page& page)
{
    std::vector<Sujet> out;
    // Each topic is taken by value so that the offer is written into the copy, not the constant
    // table. Without an offer, chargeur and module stay empty. The result keeps the table's order.
    for (Sujet s : kSujets) {
        if (!s.bouton.starts_with(page.prefixe)) continue;
        if (auto it = offres().find(s.bouton); it != offres().end()) {
            s.chargeur = it->second.chargeur;
            s.module = it->second.module;
        }
        out.push_back(s);
    }
    return out;
}

double xSommaire(const Page& page, unsigned numero)
{
    // Bit `numero` of the mask says left. For screen 5 the list 3, 6, 9, 10 makes 8 + 64 + 512 +
    // 1024 = 1608: 1608 >> 6 is 25, odd, so topic 6 goes left; 1608 >> 7 is 12, even, so topic 7
    // goes right. The test against 32 comes first because shifting a 32-bit value by 32 or more is
    // undefined; such numbers go right.
    bool gauche = numero < 32 && (page.sommaireAGauche >> numero & 1u);
    return gauche ? kSommaireGaucheX : kSommaireDroiteX;
}

}  // namespace launcher
