#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    static Rgb fromHex(std::uint32_t v) { return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)}; }
    std::uint32_t hex() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
};

// Colour with alpha, as the artwork writes it: "#rrggbb" or "#rrggbbaa".
struct Rgba {
    Rgb rgb;
    std::uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

std::optional<Rgba> parseColour(std::string_view text);

}  // namespace rt
