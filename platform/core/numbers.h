#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Shortest decimal text with "." (1e-7, 1.5e+21, 0.1, 42), locale-free.
std::string numberToText(double v);
// `decimals` digits after a ".", rounded to nearest (176.00, 87.50), locale-free.
std::string fixedText(double v, int decimals);
inline std::string boolToText(bool b) { return b ? "true" : "false"; }

// A typed number: optional "-", digits with at most one ".", at least one digit,
// surrounding blanks ignored; empty text reads 0; anything else is no number.
std::optional<double> readTypedNumber(std::string_view text);

// Halves go up: floor(x + 0.5).
double roundHalfUp(double x);

// One seedable pseudo-random source in [0, 1).
class Random {
public:
    void seed(std::uint64_t s);
    double next();

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

Random& random();

}  // namespace rt
