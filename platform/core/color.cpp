/*
 * Parses "#" followed by six or eight hex digits, in either case; other text gives nullopt.
 */
#include "color.h"

namespace rt {

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Rgba> parseColour(std::string_view t)
{
    if (t.size() != 7 && t.size() != 9) return std::nullopt;
    if (t[0] != '#') return std::nullopt;
    std::uint8_t v[4] = {0, 0, 0, 255};
    // "#ff8000" fills v[0] to v[2] with 255, 128 and 0, and alpha keeps its preset 255.
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        int hi = hexDigit(t[i + 1]), lo = hexDigit(t[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = std::uint8_t(hi * 16 + lo);
    }
    return Rgba{{v[0], v[1], v[2]}, v[3]};
}

}  // namespace rt
