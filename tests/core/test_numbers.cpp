#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/numbers.h"

namespace {

TEST(NumberToText, ShortestDecimalWithPoint)
{
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0, "0"},          {-0.0, "0"},       {42, "42"},           {-3, "-3"},
        {0.1, "0.1"},      {2.5, "2.5"},      {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "1e-7"},    {1.5e-7, "1.5e-7"}, {0.000001, "0.000001"}, {1e21, "1e+21"},
        {1.5e21, "1.5e+21"}, {1e20, "100000000000000000000"}, {123456.789, "123456.789"},
        {-0.25, "-0.25"},  {NAN, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::numberToText(c.v), c.text) << c.text;
}

TEST(ReadTypedNumber, AcceptsOnlyPlainDecimals)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"", 0.0},       {"   ", 0.0},   {"12", 12.0},     {" 12 ", 12.0},  {"-4", -4.0},
        {"2.5", 2.5},    {".5", 0.5},    {"5.", 5.0},      {"-.5", -0.5},   {"0.29", 0.29},
        {"1,5", std::nullopt}, {"1.2.3", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"1e3", std::nullopt}, {"+3", std::nullopt},    {"abc", std::nullopt}, {"3 4", std::nullopt},
        {"--1", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::readTypedNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfUp, HalvesGoUp)
{
    EXPECT_EQ(rt::roundHalfUp(2.5), 3);
    EXPECT_EQ(rt::roundHalfUp(-2.5), -2);
    EXPECT_EQ(rt::roundHalfUp(-2.6), -3);
    EXPECT_EQ(rt::roundHalfUp(2.4999), 2);
}

TEST(Random, SeededSequenceRepeatsAndStaysInRange)
{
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
