#include <cctype>

#include <gtest/gtest.h>

#include "launcher/launcher.h"

namespace {

TEST(Password, OnlyThreeLowerCaseLettersAreValid)
{
    for (const char* pw : {"abc", "zzz", "qwe"}) EXPECT_TRUE(launcher::isValidPassword(pw)) << pw;
    for (const char* pw : {"", "ab", "abcd", "Abc", "ab1", "ab ", " ab", "é", "a-c"})
        EXPECT_FALSE(launcher::isValidPassword(pw)) << "'" << pw << "'";
}

TEST(Password, RecordIsSaltThenDigestOfSaltAndPassword)
{
    // sha256("saltabc"), computed apart from this code.
    EXPECT_EQ(launcher::makePasswordRecord("abc", "salt"),
              "salt$3681099918be28c95b81e27e7e5c2e4c6a6dea566d2d10e7f49139ebb779eb6f");
}

TEST(Password, RecordIsRefusedForBadPasswordOrSalt)
{
    EXPECT_EQ(launcher::makePasswordRecord("Abc", "salt"), "");
    EXPECT_EQ(launcher::makePasswordRecord("abcd", "salt"), "");
    EXPECT_EQ(launcher::makePasswordRecord("", "salt"), "");
    EXPECT_EQ(launcher::makePasswordRecord("abc", ""), "");
    EXPECT_EQ(launcher::makePasswordRecord("abc", "sa$lt"), "");
}

TEST(Password, MatchesOnlyTheExactPassword)
{
    const std::string record = launcher::makePasswordRecord("abc", "1f2e3d4c");
    struct Case {
        const char* typed;
        bool matches;
    } cases[] = {
        {"abc", true}, {"Abc", false}, {"ABC", false}, {"abc ", false}, {" abc", false},
        {"ab", false}, {"abcd", false}, {"abd", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(launcher::passwordMatches(record, c.typed), c.matches) << "'" << c.typed << "'";
}

TEST(Password, NoRecordOrABrokenOneUnlocksNothing)
{
    const std::string good = launcher::makePasswordRecord("abc", "salt");
    std::string upper = good;
    for (auto& c : upper) c = char(std::toupper(c));
    const std::string records[] = {
        "",
        "$",
        "salt$",
        good.substr(4),                      // no salt
        good.substr(0, good.size() - 1),     // digest too short
        good + "0",                          // too long
        "salt" + upper.substr(4),            // digits in upper case
        "salt$" + std::string(64, 'g'),      // not hex
        "abc",
    };
    for (const auto& r : records) {
        for (const char* typed : {"", "abc", "salt"}) EXPECT_FALSE(launcher::passwordMatches(r, typed)) << "'" << r << "' / '" << typed << "'";
    }
}

TEST(Host, AcceptsNamesAndAnOptionalPort)
{
    for (const char* h : {"example.org", "localhost", "tp-physique.example.fr", "192.168.0.10", "example.org:8080",
                          "a.b:1", "a.b:65535", "EXAMPLE.org"})
        EXPECT_TRUE(launcher::isValidHost(h)) << h;
}

TEST(Host, RefusesAnythingElse)
{
    for (const char* h : {"", ":80", "example.org:", "example.org:0", "example.org:65536", "example.org:80:81",
                          "example.org:8a", "https://example.org", "example.org/", "example.org/x", "exa mple.org",
                          " example.org", "example.org ", "user@example.org", "exémple.org", ".org", "org.", "a..b",
                          "-a.org", "a-.org", "[::1]", "example.org?x=1", "example.org#top"})
        EXPECT_FALSE(launcher::isValidHost(h)) << "'" << h << "'";
}

}  // namespace
