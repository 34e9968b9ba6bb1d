#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// Makes the topic of that catalogue button open the module of that stem, under that name of
// its loading handler ("charger_TP305"); before start. False when no topic has that button.
bool offerModule(std::string button, std::string handler, std::string stem);

// One topic of the catalogue. A dimmed topic has no loading handler and no module: no lab
// offered one for it.
struct Sujet {
    std::string_view bouton;    // instance name: "bt_Item", subject letter, level digit, number
    std::string_view titre;     // caption, as the pupil reads it
    std::string_view chargeur;  // name of its loading handler
    std::string_view module;    // stem of its lab module
    bool disponible() const { return !module.empty(); }
};

// The topics whose summary goes to the left, as a bit per topic number.
constexpr std::uint32_t aGauche(std::initializer_list<int> numeros)
{
    std::uint32_t bits = 0;
    for (int k : numeros) bits |= 1u << k;
    return bits;
}

// One catalogue page, opened by its level button on the start screen.
struct Page {
    int ecran;                      // frame of lanceurTP
    std::string_view niveau;        // level button
    std::string_view legende;       // its caption
    std::string_view prefixe;       // what the names of the page's topic buttons start with
    double ySommaire;
    std::uint32_t sommaireAGauche;  // see aGauche
    bool chimie;                    // the summary lets the pointer through
};

inline constexpr int kEcranAccueil = 1;
inline constexpr int kEcranHote = 8;
inline constexpr double kSommaireGaucheX = 10;
inline constexpr double kSommaireDroiteX = 380;

std::span<const Page> pages();    // screens 2 to 7
const Page* pageDeLEcran(int ecran);
const Page* pageDuNiveau(std::string_view bouton);
std::vector<Sujet> sujetsDeLaPage(const Page& page);
double xSommaire(const Page& page, unsigned numero);

}  // namespace launcher
