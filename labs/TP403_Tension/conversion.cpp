/*
 * Turns the text of a decimal value into single digits and short notation without going through a
 * double. Both public functions start from the same split into sign, integer digits and decimals,
 * so a digit is read by position in a string and its precision doesn't depend on the value's
 * length.
 */
#include "conversion.h"

namespace tp403 {

namespace {

struct Chiffres {
    bool negatif = false;
    std::string entiers;  // before the point, most significant first
    std::string decimales;
};

Chiffres decomposer(const kit::Decimal& d)
{
    // A text without a point leaves `point` at npos: substr then takes it whole as the integer
    // part and the decimals stay empty.
    Chiffres c;
    std::string t = d.texte();
    if (!t.empty() && t[0] == '-') {
        c.negatif = true;
        t.erase(0, 1);
    }
    auto point = t.find('.');
    c.entiers = t.substr(0, point);
    if (point != std::string::npos) c.decimales = t.substr(point + 1);
    return c;
}

}  // namespace

int chiffreA(const kit::Decimal& d, int puissance)
{
    // The sign is ignored and a place outside the written digits reads as 0. For 12.5, place 1
    // gives index 2 - 1 - 1 = 0, so 1; place -1 gives decimal 0, so 5; place 3 gives 0.
    Chiffres c = decomposer(d);
    char ch = '0';
    if (puissance >= 0) {
        auto rang = std::size_t(puissance);
        if (rang < c.entiers.size()) ch = c.entiers[c.entiers.size() - 1 - rang];
    } else {
        auto rang = std::size_t(-puissance - 1);
        if (rang < c.decimales.size()) ch = c.decimales[rang];
    }
    return ch - '0';
}

std::string texteCourt(const kit::Decimal& d)
{
    // Zero must leave here: it has no significant digit, so the search below would return npos.
    if (d.estZero()) return "0";
    Chiffres c = decomposer(d);
    std::string tous = c.entiers + c.decimales;
    auto premier = tous.find_first_not_of('0');
    // Power of ten of the first significant digit.
    int exposant = int(c.entiers.size()) - 1 - int(premier);
    if (exposant >= -6 && exposant < 21) return d.texte();
    std::string mantisse = tous.substr(premier);
    mantisse.erase(mantisse.find_last_not_of('0') + 1);
    std::string t = c.negatif ? "-" : "";
    t += mantisse.substr(0, 1);
    if (mantisse.size() > 1) t += "." + mantisse.substr(1);
    t += exposant < 0 ? "e-" + std::to_string(-exposant) : "e+" + std::to_string(exposant);
    return t;
}

}  // namespace tp403
