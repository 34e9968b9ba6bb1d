/*
 * Holds the document reader to the behaviour of Json::parse. Texts, good and broken, pass through
 * both parsers: where the general one gives a value, the reader's value must match in type as well
 * as content, and where it throws, the reader must report the same message in its result. Repeated
 * keys, which the general parser accepts silently, are checked apart through a flag. The same
 * comparison then runs over the artwork files of the fixture folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/json_document.h"

namespace {

using rt::detail::Json;
using rt::detail::JsonDocument;
using rt::detail::parseDocument;

// Equal values of equal types: 1, 1u and 1.0 differ, and so do 0.0 and -0.0.
bool sameValue(const Json& a, const Json& b)
{
    // The types go first because the library's == finds 1 and 1.0 equal. The equal sizes also let
    // the object loop look up a's keys alone: b has no room for an extra one.
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !sameValue(*it, b.at(it.key()))) return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        // Compared as bytes, since == calls 0.0 and -0.0 equal although their sign bits differ.
        double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

// What the general parser makes of a text: the document reader must agree with it exactly.
void expectAsTheGeneralParser(const std::string& text)
{
    // Parsed outside the try, so an exception thrown by the reader itself is not mistaken for the
    // general parser's.
    JsonDocument doc = parseDocument(text);
    try {
        Json expected = Json::parse(text);
        ASSERT_FALSE(doc.failed) << doc.error;
        EXPECT_TRUE(sameValue(doc.value, expected)) << doc.value.dump() << " vs " << expected.dump();
    } catch (const Json::parse_error& e) {
        // This handler must precede the next one, as parse_error derives from Json::exception.
        EXPECT_TRUE(doc.failed);
        EXPECT_EQ(doc.error, e.what());
        EXPECT_EQ(doc.errorByte, e.byte);
    } catch (const Json::exception& e) {
        // Reached for [1e400], whose out_of_range exception has no byte position to compare.
        EXPECT_TRUE(doc.failed);
        EXPECT_EQ(doc.error, e.what());
    }
}

struct TextCase {
    const char* what;
    std::string text;
    // Left false, nothing is asserted about repeated keys.
    bool keyRepeats = false;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class DocumentText : public testing::TestWithParam<TextCase> {};

TEST_P(DocumentText, ReadsAsTheGeneralParser)
{
    const auto& c = GetParam();
    expectAsTheGeneralParser(c.text);
    if (c.keyRepeats) {
        EXPECT_TRUE(parseDocument(c.text).repeatedKey);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Json, DocumentText,
    testing::Values(
        TextCase{"escapes", R"({ "t": "\" \\ \/ \b \f \n \r \t \u00e9\u00a0 \ud83d\ude00 \u0000" })"},
        TextCase{"accented text", "[\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xED\x9F\xBF \xF4\x8F\xBF\xBF\"]"},
        TextCase{"numbers", "[0, -0, 12, -12, 0.5, -0.0, 1e3, 1E-3, -2.5e+10, 4.9e-324, 1.7976931348623157e308]"},
        TextCase{"whole numbers beyond 64 bits",
                 "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]"},
        TextCase{"a number too small to hold", "[1e-400]"},
        TextCase{"a number too large to hold", "[1e400]"},
        TextCase{"byte order mark", "\xEF\xBB\xBF{ \"a\": 1 }"},
        TextCase{"key given twice", R"({ "a": { "b": 1 }, "a": [2], "c": { "d": 3, "d": 4 } })", true},
        TextCase{"trailing comma", R"({ "a": 1, })"},
        TextCase{"leading zero", "[01]"},
        TextCase{"bare sign", "[-]"},
        TextCase{"missing fraction", "[1.]"},
        TextCase{"control character in a string", "[\"a\tb\"]"},
        TextCase{"lone low surrogate", R"(["\udc00"])"},
        TextCase{"high surrogate without its pair", R"(["\ud83d x"])"},
        TextCase{"short unicode escape", R"(["\u12"])"},
        TextCase{"overlong encoding", "[\"\xC0\x80\"]"},
        TextCase{"encoded surrogate", "[\"\xED\xA0\x80\"]"},
        TextCase{"cut multibyte character", "[\"\xC3\"]"},
        TextCase{"text after the document", "{} {}"},
        TextCase{"unclosed string", "[\"abc"},
        TextCase{"empty text", ""},
        TextCase{"misspelt literal", "[tru]"}),
    [](const testing::TestParamInfo<TextCase>& info) {
        // A test name takes letters, digits and underscores, so "byte order mark" becomes
        // byte_order_mark. Two descriptions that differ in punctuation alone would collide.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Lines are counted only for files with a problem: a file without one must not pay for them.
TEST(Json, OrdinaryArtworkNeedsNoLineIndex)
{
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(FIXTURE_ASSETS)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        // An unreadable file leaves the text empty, which fails to parse, so it cannot slip
        // through.
        text << in.rdbuf();
        SCOPED_TRACE(e.path().string());
        expectAsTheGeneralParser(text.str());
        JsonDocument doc = parseDocument(text.str());
        EXPECT_FALSE(doc.failed);
        EXPECT_FALSE(doc.repeatedKey);
        ++files;
    }
    // Without this, a folder with no .json file would pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
