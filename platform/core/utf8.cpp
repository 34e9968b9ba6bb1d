/*
 * Converts between UTF-8 and UTF-32. toUtf32 steps through the text with decodeUtf8, which reports
 * how many bytes it took, so malformed input still moves forward; toUtf8 picks one to four bytes
 * by the size of the code point.
 */
#include "utf8.h"

namespace rt {

Utf8Char decodeUtf8(std::string_view s, std::size_t at)
{
    // The caller must pass a position inside the text, as the first byte is read at once.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    const unsigned char c = byte(0);
    if (c < 0x80) return {c, 1, true};
    // The well-formed sequences: the lead byte says how many follow and the range of the first.
    std::size_t more = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) more = 1;
    else if (c == 0xE0) more = 2, lo = 0xA0;
    else if (c == 0xED) more = 2, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) more = 2;
    else if (c == 0xF0) more = 3, lo = 0x90;
    else if (c == 0xF4) more = 3, hi = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3) more = 3;
    else return {U'\uFFFD', 1, false};
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC starts
    // as 2, becomes 0x82, then 0x20AC.
    char32_t cp = c & (0x3F >> more);
    for (std::size_t k = 1; k <= more; ++k) {
        if (at + k >= s.size()) return {U'\uFFFD', k, false};
        const unsigned char cc = byte(k);
        // The offending byte is not consumed, as it may start a character: E2 82 41 gives U+FFFD
        // for two bytes, then 'A'.
        if (cc < (k == 1 ? lo : 0x80) || cc > (k == 1 ? hi : 0xBF)) return {U'\uFFFD', k, false};
        cp = (cp << 6) | (cc & 0x3F);
    }
    return {cp, more + 1, true};
}

std::u32string toUtf32(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Char ch = decodeUtf8(s, i);
        out += ch.code;
        i += ch.length;
    }
    return out;
}

std::string toUtf8(std::u32string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace rt
