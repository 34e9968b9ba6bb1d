#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/library.h"
#include "temp_folder.h"

namespace {

using rt::Library;

std::string le(std::uint32_t v, int bytes)
{
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
    return s;
}

// An 8-bit mono sound of `samples` samples at `rate` Hz.
std::string wav8(std::uint32_t rate, std::uint32_t samples)
{
    return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) + le(rate, 4) +
           le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, '\x80');
}

std::string symbolName(int i)
{
    std::string n = std::to_string(i);
    return "s" + std::string(6 - n.size(), '0') + n;
}

// Symbols one a line from line 2, each placing the next `times` times; the last places nothing.
std::string chain(int symbols, int times)
{
    std::string json = "{ \"symbols\": {\n";
    for (int i = 0; i < symbols; ++i) {
        json += "\"" + symbolName(i) + "\": { \"placements\": [";
        for (int k = 0; i + 1 < symbols && k < times; ++k)
            json += std::string(k ? ", " : " ") + "{ \"symbol\": \"" + symbolName(i + 1) + "\" }";
        json += " ] }" + std::string(i + 1 < symbols ? "," : "") + "\n";
    }
    return json + "} }";
}

// A symbol on line 2 whose placements, on line 3, are `n` copies of `placement`.
std::string many(int n, const std::string& placement)
{
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + placement;
    return "{ \"symbols\": {\n\"a\": { \"placements\":\n[ " + list + " ] } } }";
}

std::string shapes(int n)
{
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + std::string("{ \"rect\": [0, 0, 1, 1] }");
    return "{ \"symbols\": {\n\"a\": { \"placements\": [\n{ \"draw\": [ " + list + " ] } ] } } }";
}

// A symbol 'a' on line 2 placing `times` times the symbol 'dessin' of 10 000 shapes.
std::string shapesPlaced(int times)
{
    std::string list, rects;
    for (int i = 0; i < times; ++i) list += std::string(i ? ", " : "") + "{ \"symbol\": \"dessin\" }";
    for (int i = 0; i < 10000; ++i) rects += std::string(i ? ", " : "") + "{ \"rect\": [0, 0, 1, 1] }";
    return "{ \"symbols\": {\n\"a\": { \"placements\": [ " + list + " ] },\n\"dessin\": { \"placements\": [ { \"draw\": [ " +
           rects + " ] } ] } } }";
}

struct BoundCase {
    const char* what;
    std::string json;
    std::string error;  // the one line expected, whole
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.what; }

class LoadBound : public testing::TestWithParam<BoundCase> {};

// A few kilobytes of artwork must not cost gigabytes or the stack when the lab opens:
// what a symbol expands to is bounded at load, and said once, where it goes over.
TEST_P(LoadBound, IsRefusedWithOneLine)
{
    const auto& c = GetParam();
    TempFolder folder;
    folder.write("court.wav", wav8(8000, 800));
    folder.write("long.wav", wav8(1000, 61000));
    folder.write("lourd.wav", wav8(8000, 800));
    std::filesystem::resize_file(folder.path() / "lourd.wav", 9 * 1024 * 1024);
    auto res = Library::fromText(c.json, folder.path());
    EXPECT_EQ(res.library, nullptr);
    ASSERT_EQ(res.errors.size(), 1u) << testing::PrintToString(res.errors);
    EXPECT_EQ(res.errors[0], c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Library, LoadBound,
    testing::Values(
        // s000025 builds 1 object, s000009 the first over 100 000 (2^17 - 1).
        BoundCase{"each symbol placing the next twice", chain(26, 2),
                  "library.json:11: symbol 's000009': builds more than 100000 objects and shapes"},
        // Each instance is one object, but it paints ten thousand shapes.
        BoundCase{"a large drawing placed many times", shapesPlaced(11),
                  "library.json:2: symbol 'a': builds more than 100000 objects and shapes"},
        // Walked recursively, a chain this long took the stack with it.
        BoundCase{"a chain of symbols", chain(100000, 1),
                  "library.json:99937: symbol 's099935': places symbols more than 64 deep"},
        BoundCase{"too many placements", many(10001, "{ \"text\": \"a\" }"),
                  "library.json:2: symbol 'a': 'placements' holds 10001 placements (at most 10000)"},
        BoundCase{"too many shapes", shapes(10001),
                  "library.json:3: symbol 'a': 'draw' holds 10001 shapes (at most 10000)"},
        BoundCase{"a sound repeated without end", many(1, "{ \"sound\": \"court.wav\", \"loops\": 100000 }"),
                  "library.json:3: symbol 'a': 'loops' must be between 0 and 1000"},
        BoundCase{"a long sound at a low rate", many(1, "{ \"sound\": \"long.wav\" }"),
                  "library.json:3: symbol 'a': 'sound' names the sound file 'long.wav', which cannot be played: "
                  "lasts over 60 s"},
        BoundCase{"a large sound file", many(1, "{ \"sound\": \"lourd.wav\" }"),
                  "library.json:3: symbol 'a': 'sound' names the sound file 'lourd.wav', which cannot be played: "
                  "is larger than 8 MB"}),
    [](const testing::TestParamInfo<BoundCase>& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Limits count what a symbol builds, not what it names: a sound placed on every frame of a
// long symbol, and a symbol placed many times, load.
TEST(LoadBound, ArtworkWithinTheLimitsLoads)
{
    TempFolder folder;
    folder.write("court.wav", wav8(8000, 800));
    auto res = Library::fromText(chain(64, 1), folder.path());
    EXPECT_NE(res.library, nullptr) << testing::PrintToString(res.errors);
    res = Library::fromText(many(5000, "{ \"sound\": \"court.wav\", \"loops\": 1000 }"), folder.path());
    EXPECT_NE(res.library, nullptr) << testing::PrintToString(res.errors);
}

}  // namespace
