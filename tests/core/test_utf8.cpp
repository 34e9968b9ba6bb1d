/*
 * Runs a table of byte strings through the decoder and compares the result with the expected code
 * points. The bytes are decoded whole by toUtf32, then walked sequence by sequence with
 * decodeUtf8, so the two must agree on what is malformed. Well-formed cases also go back through
 * toUtf8.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/utf8.h"

namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    std::u32string text;
};

// The classic malformed sequences: each start of a sequence that cannot be completed well
// formed reads as one U+FFFD, and nothing malformed reads as a character it would spell.
const Utf8Case kCases[] = {
    {"ASCII, two, three and four bytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E", U"a\u00E9\u20AC\U0001D11E"},
    {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"overlong slash in two bytes", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"overlong slash in three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
    {"overlong slash in four bytes", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"overlong NUL", "\xC1\x80", U"\uFFFD\uFFFD"},
    {"high surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"low surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"FE and FF", "\xFE\xFF", U"\uFFFD\uFFFD"},
    {"stray continuation bytes", "\x80\xBF" "a", U"\uFFFD\uFFFDa"},
    {"cut at the end", "a\xE2\x82", U"a\uFFFD"},
    {"cut before ASCII", "\xE2\x82" "b\xF0\x9D\x84" "c", U"\uFFFDb\uFFFDc"},
    {"lead without continuation", "\xC3" "A", U"\uFFFDA"},
};

TEST(Utf8, MalformedSequencesReadAsReplacementCharacters)
{
    for (const auto& c : kCases) {
        EXPECT_EQ(rt::toUtf32(c.bytes), c.text) << c.what;
        bool wellFormed = true;
        // The walk advances by the reported length, so a malformed sequence must report at least 1
        // or the loop would not end.
        for (std::size_t i = 0; i < c.bytes.size(); i += rt::decodeUtf8(c.bytes, i).length)
            wellFormed = wellFormed && rt::decodeUtf8(c.bytes, i).wellFormed;
        // No case encodes a genuine U+FFFD (EF BF BD), so one in the expected text means malformed
        // input. Adding such a case would break this test.
        EXPECT_EQ(wellFormed, c.text.find(U'\uFFFD') == std::u32string::npos) << c.what;
        if (wellFormed) {
            EXPECT_EQ(rt::toUtf8(rt::toUtf32(c.bytes)), c.bytes) << c.what;
        }
    }
}

}  // namespace
