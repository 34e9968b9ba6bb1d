/*
 * Converts numbers to text and back with to_chars and from_chars, which ignore the locale, and
 * supplies rounding and random draws. The callers of random() share one state, so a seed fixes the
 * draws that follow only as long as they are made in the same order.
 */
#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rt {

std::string numberToText(double v)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Catches -0 as well, which therefore loses its sign.
    if (v == 0) return "0";
    std::string sign = v < 0 ? "-" : "";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exp10 = 0;
    const char* after = sci.data() + e + 1;
    // from_chars takes no leading "+", so it is skipped; a "-" is left for it to read.
    std::from_chars(after + (*after == '+'), sci.data() + sci.size(), exp10);
    // 42 has digits "42" and n = 2, giving "42". 0.00015 has digits "15" and n = -3, giving "0." +
    // "000" + "15". 1.5e21 has n = 22 and falls through to the exponent form, "1.5e+21".
    int n = exp10 + 1;  // position of the point after the first n digits
    int k = int(digits.size());
    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(std::size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, std::size_t(n)) + "." + digits.substr(std::size_t(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(std::size_t(-n), '0') + digits;
    } else {
        int exp = n - 1;
        out = digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += exp < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(exp));
    }
    return sign + out;
}

std::string fixedText(double v, int decimals)
{
    if (!std::isfinite(v)) return numberToText(v);
    char buf[400];  // DBL_MAX in full, plus the decimals asked for
    // The longest result has a sign, 309 digits, a point and 20 decimals: 331 characters, so the
    // buffer holds it.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, std::clamp(decimals, 0, 20));
    return std::string(buf, res.ptr);
}

std::optional<double> readTypedNumber(std::string_view t)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    if (t.empty()) return 0.0;
    std::size_t i = 0;
    if (t[0] == '-') i = 1;
    int digits = 0, points = 0;
    for (std::size_t j = i; j < t.size(); ++j) {
        if (t[j] >= '0' && t[j] <= '9') ++digits;
        else if (t[j] == '.') ++points;
        else return std::nullopt;
    }
    // Turns away a lone "-" or "." as well as "1.2.3".
    if (digits == 0 || points > 1) return std::nullopt;
    std::string s(t.substr(i));
    if (s.front() == '.') s.insert(s.begin(), '0');
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc()) return std::nullopt;  // out of range too: it would read as 0
    return i ? -v : v;
}

// 2.5 gives 3, and -2.5 gives -2.
double roundHalfUp(double x) { return std::floor(x + 0.5); }

void Random::seed(std::uint64_t s) { state_ = s ^ 0x9E3779B97F4A7C15ull; }

double Random::next()
{
    // splitmix64: small, good enough for lab draws, identical on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // stays below 1.
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

Random& random()
{
    static Random r;
    return r;
}

}  // namespace rt
