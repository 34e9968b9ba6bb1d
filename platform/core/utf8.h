#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// One character of UTF-8 text. What is not well-formed UTF-8 (a stray or cut sequence, an
// overlong form, a surrogate, a code point past U+10FFFF) reads as U+FFFD, one for each
// longest start of a sequence that could have been well formed.
struct Utf8Char {
    char32_t code;
    std::size_t length;  // bytes taken, at least one
    bool wellFormed;
};
Utf8Char decodeUtf8(std::string_view s, std::size_t at);

std::u32string toUtf32(std::string_view s);
std::string toUtf8(std::u32string_view s);

}  // namespace rt
