/*
 * Reads, scales, compares and prints decimal numbers without floating point. Operations that can
 * leave outer zeros end in normaliser, so a value has a single representation and zero is the
 * empty digit string; comparison and printing rely on that. The marking helpers at the end check
 * for blank text before calling lire, which would read it as 0.
 */
#include "decimal.h"

#include <algorithm>

namespace kit {

namespace {

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view sansBlancs(std::string_view t)
{
    while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
    return t;
}

// Compares two digit strings aligned on the same lowest power of ten.
int comparerMagnitudes(const std::string& a, int ea, const std::string& b, int eb)
{
    // Position of the leading digit as a power of ten.
    int ta = int(a.size()) - 1 + ea, tb = int(b.size()) - 1 + eb;
    // The higher leading power decides at once, as neither string starts with a zero: 201 x 10^-2
    // leads at power 0, 35 x 10^-3 at power -2.
    if (ta != tb) return ta < tb ? -1 : 1;
    std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The shorter string is padded with zeros on the right: 2 against 201 compares as 200.
        char ca = i < a.size() ? a[i] : '0';
        char cb = i < b.size() ? b[i] : '0';
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

}  // namespace

std::optional<Decimal> Decimal::lire(std::string_view text)
{
    text = sansBlancs(text);
    Decimal d;
    if (text.empty()) return d;
    bool neg = false;
    if (text.front() == '-') {
        neg = true;
        text.remove_prefix(1);
    }
    bool point = false;
    int apres = 0;
    std::string chiffres;
    for (char c : text) {
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
        } else if (c >= '0' && c <= '9') {
            chiffres += c;
            if (point) ++apres;
        } else {
            return std::nullopt;
        }
    }
    // Rejects a lone "-", "." or "-.".
    if (chiffres.empty()) return std::nullopt;
    d.negatif_ = neg;
    d.chiffres_ = std::move(chiffres);
    // "-3.50" gives digits 350 and exponent -2, which normaliser turns into 35 and -1.
    d.exposant_ = -apres;
    d.normaliser();
    return d;
}

Decimal Decimal::of(std::string_view literal)
{
    return lire(literal).value_or(Decimal{});
}

Decimal Decimal::entier(std::int64_t n)
{
    Decimal d;
    d.negatif_ = n < 0;
    // Negating in unsigned arithmetic avoids overflow for the smallest int64 value, whose
    // magnitude does not fit in int64.
    std::uint64_t m = n < 0 ? 0 - std::uint64_t(n) : std::uint64_t(n);
    d.chiffres_ = std::to_string(m);
    d.normaliser();
    return d;
}

void Decimal::normaliser()
{
    auto premier = chiffres_.find_first_not_of('0');
    if (premier == std::string::npos) {
        chiffres_.clear();
        exposant_ = 0;
        // Drops the sign so that "-0" is plain zero.
        negatif_ = false;
        return;
    }
    chiffres_.erase(0, premier);
    auto dernier = chiffres_.find_last_not_of('0');
    // Trailing zeros move into the exponent: 5000 with exponent 0 becomes 5 with exponent 3.
    exposant_ += int(chiffres_.size() - 1 - dernier);
    chiffres_.erase(dernier + 1);
}

Decimal Decimal::decale(int n) const
{
    Decimal d = *this;
    if (!d.estZero()) d.exposant_ += n;
    return d;
}

Decimal Decimal::fois(std::int64_t k) const
{
    if (estZero() || k == 0) return {};
    Decimal facteur = entier(k);
    // Schoolbook product of the two digit strings.
    const std::string& a = chiffres_;
    const std::string& b = facteur.chiffres_;
    // For 25 x 60 the strings are 25 and 6: the cells hold 0, 12, 30, the carries make 150, and
    // the factor's exponent 1 gives 1500. The factor has at most 19 digits, so a cell's sum stays
    // far within int.
    std::vector<int> somme(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;) somme[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (std::size_t i = somme.size(); i-- > 1;) {
        somme[i - 1] += somme[i] / 10;
        somme[i] %= 10;
    }
    Decimal d;
    for (int c : somme) d.chiffres_ += char('0' + c);
    d.exposant_ = exposant_ + facteur.exposant_;
    d.negatif_ = negatif_ != facteur.negatif_;
    d.normaliser();
    return d;
}

std::string Decimal::texte() const
{
    if (estZero()) return "0";
    std::string t = negatif_ ? "-" : "";
    if (exposant_ >= 0) {
        t += chiffres_;
        t.append(std::size_t(exposant_), '0');
        return t;
    }
    std::size_t frac = std::size_t(-exposant_), n = chiffres_.size();
    // 5 x 10^-3 has three decimals but one digit, so two zeros are inserted: 0.005. 201 x 10^-2
    // splits into 2 and 01.
    if (frac >= n) {
        t += "0.";
        t.append(frac - n, '0');
        t += chiffres_;
    } else {
        t.append(chiffres_, 0, n - frac);
        t += '.';
        t.append(chiffres_, n - frac, frac);
    }
    return t;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    int signeA = a.estZero() ? 0 : (a.negatif_ ? -1 : 1);
    int signeB = b.estZero() ? 0 : (b.negatif_ ? -1 : 1);
    if (signeA != signeB) return signeA <=> signeB;
    if (signeA == 0) return std::strong_ordering::equal;
    int m = comparerMagnitudes(a.chiffres_, a.exposant_, b.chiffres_, b.exposant_);
    // Of two negatives, the one with the larger magnitude is the smaller number.
    if (signeA < 0) m = -m;
    return m <=> 0;
}

bool Intervalle::contient(const Decimal& d) const
{
    bool auDessus = basInclus ? d >= bas : d > bas;
    bool auDessous = hautInclus ? d <= haut : d < haut;
    return auDessus && auDessous;
}

bool estVide(std::string_view text)
{
    return sansBlancs(text).empty();
}

bool egal(std::string_view text, const Decimal& key)
{
    if (estVide(text)) return false;
    auto d = Decimal::lire(text);
    return d && *d == key;
}

bool dansIntervalle(std::string_view text, const Intervalle& range)
{
    if (estVide(text)) return false;
    auto d = Decimal::lire(text);
    return d && range.contient(*d);
}

bool egalAvecUnite(std::string_view text, int uniteChoisie, const std::vector<ValeurUnite>& keys)
{
    // The first entry with the chosen unit decides; a later duplicate is not tried.
    for (const auto& k : keys)
        if (k.unite == uniteChoisie) return egal(text, k.valeur);
    return false;
}

}  // namespace kit
