/*
 * Pins down what the launcher accepts as a password, a stored password record and a host name.
 * Records made by makePasswordRecord go into passwordMatches, beside kOldRecord, so both stored
 * forms must keep working. Empty or damaged records must match none of the texts tried. The host
 * tests stand apart and need only isValidHost.
 */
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

// sha256("saltabc"), computed apart from this code: the form records had before.
const std::string kOldRecord = "salt$3681099918be28c95b81e27e7e5c2e4c6a6dea566d2d10e7f49139ebb779eb6f";

TEST(Password, RecordIsTheSystemsSlowHashWithAFreshSalt)
{
    const std::string a = launcher::makePasswordRecord("abc");
    const std::string b = launcher::makePasswordRecord("abc");
    EXPECT_EQ(a.rfind("$y$", 0), 0u) << a;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find("abc"), std::string::npos);
    EXPECT_TRUE(launcher::isValidPasswordRecord(a));
    // A refused password yields an empty record, which NoRecordOrABrokenOneUnlocksNothing shows to
    // unlock nothing.
    for (const char* pw : {"Abc", "abcd", ""}) EXPECT_EQ(launcher::makePasswordRecord(pw), "") << pw;
}

TEST(Password, MatchesOnlyTheExactPassword)
{
    struct Case {
        const char* typed;
        bool matches;
    } cases[] = {
        {"abc", true}, {"Abc", false}, {"ABC", false}, {"abc ", false}, {" abc", false},
        {"ab", false}, {"abcd", false}, {"abd", false}, {"", false},
    };
    for (const std::string& record : {launcher::makePasswordRecord("abc"), kOldRecord})
        for (const auto& c : cases)
            EXPECT_EQ(launcher::passwordMatches(record, c.typed), c.matches) << record << " / '" << c.typed << "'";
}

TEST(Password, NoRecordOrABrokenOneUnlocksNothing)
{
    const std::string good = launcher::makePasswordRecord("abc");
    std::string changed = good;
    // A last 'A' becomes 'B', anything else 'A'. One fixed letter would leave the record intact
    // whenever the hash already ended with it.
    changed.back() = changed.back() == 'A' ? 'B' : 'A';
    std::string upper = kOldRecord;
    // This raises the salt too, so the list takes only the part from index 4, the '$' and the
    // digest, and puts the lower-case salt back in front.
    for (auto& c : upper) c = char(std::toupper(c));
    const std::string records[] = {
        "",
        "$",
        "salt$",
        "abc",
        "*0",                                      // what the hashing returns on failure
        good.substr(0, good.rfind('$') + 1),       // the setting without its hash
        good.substr(0, good.size() - 1),           // hash cut short
        changed,                                   // one character of the hash changed
        good + "\n",
        "$y$j9T$sel:" + good.substr(good.rfind('$')),  // a character outside the alphabet
        "$zz$" + good.substr(3),                   // a method that does not exist
        kOldRecord.substr(4),                      // no salt
        kOldRecord.substr(0, kOldRecord.size() - 1),  // digest too short
        kOldRecord + "0",                          // too long
        "salt" + upper.substr(4),                  // digits in upper case
        "salt$" + std::string(64, 'g'),            // not hex
    };
    // "abc" is the password behind good and kOldRecord, so a check that overlooked the damage
    // would let it in.
    for (const auto& r : records) {
        for (const char* typed : {"", "abc", "salt"}) EXPECT_FALSE(launcher::passwordMatches(r, typed)) << "'" << r << "' / '" << typed << "'";
    }
}

TEST(Host, AcceptsNamesAndAnOptionalPort)
{
    // Ports 1 and 65535 are the ends of the range. A name may begin like a number, as 1e100.net
    // does, if its last label is not one.
    for (const char* h : {"example.org", "localhost", "tp-physique.example.fr", "example.org:8080",
                          "a.b:1", "a.b:65535", "EXAMPLE.org", "1e100.net", "0x.example.org", "3com.com"})
        EXPECT_TRUE(launcher::isValidHost(h)) << h;
}

TEST(Host, RefusesAnythingElse)
{
    for (const char* h : {"", ":80", "example.org:", "example.org:0", "example.org:65536", "example.org:80:81",
                          "example.org:8a", "https://example.org", "example.org/", "example.org/x", "exa mple.org",
                          " example.org", "example.org ", "user@example.org", "exémple.org", ".org", "org.", "a..b",
                          "-a.org", "a-.org", "[::1]", "example.org?x=1", "example.org#top",
                          // IP addresses in the forms a browser reads as one
                          "192.168.0.10", "127.0.0.1:8080", "0x7f.1", "0X7F.0.0.1", "2130706433", "0", "0x",
                          "0177.0.0.1", "017700000001", "0x7f000001", "1.2.3.0x4", "a.1", "::1", "[::ffff:127.0.0.1]",
                          "[fe80::1%25eth0]:80", "::ffff:7f00:1"})
        EXPECT_FALSE(launcher::isValidHost(h)) << "'" << h << "'";
}

}  // namespace
