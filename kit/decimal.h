#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A number as the pupil typed it, held exactly (sign, digits, power of ten), so that
// answer keys with units compare without binary rounding: "2010" mV is 2.01 V.
//
//   auto key = kit::Decimal::of("2.01");
//   kit::egal(champ->text(), key.decale(3));          // typed in mV
//   kit::dansIntervalle(texte, kit::Intervalle::semiOuvert(kit::Decimal::of("6"), kit::Decimal::of("6.1")));
class Decimal {
public:
    Decimal() = default;  // zero

    // The typed-number reading: optional "-", digits with at most one ".", at least one
    // digit, blanks at either end ignored; empty text reads 0; anything else is no number.
    static std::optional<Decimal> lire(std::string_view text);
    // An answer key written in code ("5.81", "-3", "1e-3" is not accepted); zero if malformed.
    static Decimal of(std::string_view literal);
    static Decimal entier(std::int64_t n);

    // Times 10^n (n < 0 divides): value / 1000 is decale(-3), value x 1000 is decale(3).
    Decimal decale(int n) const;
    // Times a whole number: value x 60.
    Decimal fois(std::int64_t k) const;

    bool estZero() const { return chiffres_.empty(); }
    std::string texte() const;  // shortest decimal form, "." as point

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    void normaliser();

    bool negatif_ = false;
    std::string chiffres_;  // most significant first, no leading or trailing zeros; empty is zero
    int exposant_ = 0;      // value = chiffres_ x 10^exposant_
};

// A range of accepted values.
struct Intervalle {
    Decimal bas, haut;
    bool basInclus = true, hautInclus = true;
    static Intervalle ferme(Decimal lo, Decimal hi) { return {lo, hi, true, true}; }
    static Intervalle semiOuvert(Decimal lo, Decimal hi) { return {lo, hi, true, false}; }  // lo <= x < hi
    static Intervalle ouvert(Decimal lo, Decimal hi) { return {lo, hi, false, false}; }
    bool contient(const Decimal& d) const;
};

// Marking: an answer left blank is unanswered and never right, whatever the key.
bool estVide(std::string_view text);
bool egal(std::string_view text, const Decimal& key);
bool dansIntervalle(std::string_view text, const Intervalle& range);

// A unit list's accepted entry and the value the field needs with it.
struct ValeurUnite {
    int unite = 0;  // index of the list entry
    Decimal valeur;
};
// Right when the chosen unit is listed and the text equals that unit's value.
bool egalAvecUnite(std::string_view text, int uniteChoisie, const std::vector<ValeurUnite>& keys);

}  // namespace kit
