/*
 * Checks how numbers become text, how typed text becomes numbers, and how rounding and the seeded
 * random generator behave. The conversions are table-driven: three helpers walk the tables, once
 * under the locale in force and once under a French one, where the results must be the same.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/numbers.h"

namespace {

struct TextCase {
    double v;
    const char* text;
};
// The switch to exponents is pinned on both sides: 0.000001 and 1e20 stay plain, 1e-7 and 1e21 do
// not. Negative zero loses its sign.
const TextCase kShortest[] = {
    {0, "0"},          {-0.0, "0"},       {42, "42"},           {-3, "-3"},
    {0.1, "0.1"},      {2.5, "2.5"},      {0.1 + 0.2, "0.30000000000000004"},
    {1e-7, "1e-7"},    {1.5e-7, "1.5e-7"}, {0.000001, "0.000001"}, {1e21, "1e+21"},
    {1.5e21, "1.5e+21"}, {1e20, "100000000000000000000"}, {123456.789, "123456.789"},
    {-0.25, "-0.25"},  {NAN, "NaN"},
};

struct FixedCase {
    double v;
    int decimals;
    const char* text;
};
// Exact ties go to the even digit: -3.25 gives -3.2, 0.125 gives 0.12 and 7.5 gives 8.
const FixedCase kFixed[] = {
    {176, 2, "176.00"}, {87.5, 2, "87.50"},  {549.5, 2, "549.50"}, {0, 2, "0.00"},
    {-3.25, 1, "-3.2"},  {2.675, 2, "2.67"},  // the binary value lies below the half
    {0.125, 2, "0.12"},  {9.995, 2, "9.99"},  {9.9951, 2, "10.00"}, {7.5, 0, "8"},
    {1e22, 2, "10000000000000000000000.00"}, {INFINITY, 2, "Infinity"},
};

struct ReadCase {
    const char* text;
    std::optional<double> value;
};
// Beyond what a double holds, either way: such a number would read as 0.
const std::string kTooLarge = "1" + std::string(400, '0');
const std::string kTooSmall = "0." + std::string(400, '0') + "1";
// Blank text reads as 0, not as an error. The table keeps pointers into the two strings above, so
// they must be defined before it.
const ReadCase kTyped[] = {
    {"", 0.0},       {"   ", 0.0},   {"12", 12.0},     {" 12 ", 12.0},  {"-4", -4.0},
    {"2.5", 2.5},    {".5", 0.5},    {"5.", 5.0},      {"-.5", -0.5},   {"0.29", 0.29},
    {"1,5", std::nullopt}, {"1.2.3", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
    {"1e3", std::nullopt}, {"+3", std::nullopt},    {"abc", std::nullopt}, {"3 4", std::nullopt},
    {"--1", std::nullopt}, {"0x10", std::nullopt}, {kTooLarge.c_str(), std::nullopt},
    {kTooSmall.c_str(), std::nullopt},
};

void expectShortest()
{
    for (const auto& c : kShortest) EXPECT_EQ(rt::numberToText(c.v), c.text) << c.text;
}
void expectFixed()
{
    for (const auto& c : kFixed) EXPECT_EQ(rt::fixedText(c.v, c.decimals), c.text) << c.text;
}
void expectTyped()
{
    for (const auto& c : kTyped) EXPECT_EQ(rt::readTypedNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberToText, ShortestDecimalWithPoint) { expectShortest(); }
TEST(FixedText, DecimalsAfterAPointRoundedToNearest) { expectFixed(); }
TEST(ReadTypedNumber, AcceptsOnlyPlainDecimals) { expectTyped(); }

// The window's start sets the C library's locale from the environment; a French one
// writes "87,50" through printf and stops reading "87.5" at the point.
TEST(Numbers, TheSameUnderAFrenchLocale)
{
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8")) GTEST_SKIP() << "fr_FR.UTF-8 is not generated";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 87.5);
    EXPECT_STREQ(printed, "87,50");  // the locale really is in force
    expectShortest();
    expectFixed();
    expectTyped();
    // The locale belongs to the whole process, so later tests would inherit it. The checks above
    // are non-fatal, so a failure still reaches this line.
    std::setlocale(LC_ALL, before.c_str());
}

TEST(RoundHalfUp, HalvesGoUp)
{
    EXPECT_EQ(rt::roundHalfUp(2.5), 3);
    // Halves go towards plus infinity, where std::round would give -3.
    EXPECT_EQ(rt::roundHalfUp(-2.5), -2);
    EXPECT_EQ(rt::roundHalfUp(-2.6), -3);
    EXPECT_EQ(rt::roundHalfUp(2.4999), 2);
}

TEST(Random, SeededSequenceRepeatsAndStaysInRange)
{
    // Drawing from the two in turn also shows that neither disturbs the other's sequence.
    rt::Random a, b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

}  // namespace
