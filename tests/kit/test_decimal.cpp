/*
 * Checks the exact decimal type used to mark typed answers, from reading the text up to marking.
 * The first tests cover parsing, scaling and ordering of the values; the later ones cover the
 * functions that take the pupil's raw text and compare it with a value, an interval or a list of
 * values by unit. A blank reads as zero when parsed but is refused when marked.
 */
#include <gtest/gtest.h>

#include "kit/decimal.h"

namespace {

using kit::Decimal;

TEST(Decimal, ReadsTypedNumbersAsThePupilTypedThem)
{
    struct Cas {
        const char* texte;
        const char* valeur;  // nullptr: no number
    };
    const Cas cas[] = {
        {"1.80", "1.8"},    {"05", "5"},       {" 2.5 ", "2.5"},   {"", "0"},      {"   ", "0"},
        {".5", "0.5"},      {"5.", "5"},       {"-0.25", "-0.25"}, {"-0", "0"},    {"007.0100", "7.01"},
        {"1.2.3", nullptr}, {"5,81", nullptr}, {".", nullptr},     {"-", nullptr}, {"1e3", nullptr},
        {"+1", nullptr},    {"1 2", nullptr},  {"abc", nullptr},
    };
    for (const auto& c : cas) {
        // The result tests false when the text is no number. Otherwise its canonical text is
        // compared, so "007.0100" must lose its outer zeros and "-0" its sign.
        auto d = Decimal::lire(c.texte);
        if (!c.valeur) {
            EXPECT_FALSE(d) << '"' << c.texte << '"';
            continue;
        }
        ASSERT_TRUE(d) << '"' << c.texte << '"';
        EXPECT_EQ(d->texte(), c.valeur) << '"' << c.texte << '"';
    }
}

TEST(Decimal, UnitConversionsAreExact)
{
    // In binary floating point 2010 / 1000 is not 2.01, nor 0.1 x 3 equal to 0.3.
    EXPECT_EQ(Decimal::of("2010").decale(-3), Decimal::of("2.01"));
    // decale moves the point by powers of ten, to the right when positive: 2.01 by 3 gives 2010,
    // and 325 by -6 gives 0.000325.
    EXPECT_EQ(Decimal::of("2.01").decale(3), Decimal::of("2010"));
    EXPECT_EQ(Decimal::of("0.1").fois(3), Decimal::of("0.3"));
    EXPECT_EQ(Decimal::of("1.5").fois(60), Decimal::of("90"));
    EXPECT_EQ(Decimal::of("-0.05").fois(-60), Decimal::of("3"));
    EXPECT_EQ(Decimal::of("5.81").decale(3).texte(), "5810");
    EXPECT_EQ(Decimal::of("325").decale(-6).texte(), "0.000325");
    // Zero has a single form: shifted by 5 it still equals a default Decimal.
    EXPECT_EQ(Decimal::of("0").decale(5), Decimal{});
}

TEST(Decimal, OrdersBySignAndMagnitude)
{
    EXPECT_LT(Decimal::of("5.99"), Decimal::of("6"));
    // Below zero the larger magnitude is the smaller number.
    EXPECT_LT(Decimal::of("-7"), Decimal::of("-6.5"));
    EXPECT_LT(Decimal::of("-0.001"), Decimal{});
    EXPECT_GT(Decimal::of("100"), Decimal::of("99.999"));
    EXPECT_EQ(Decimal::of("12.3400"), Decimal::of("12.34"));
    // Long typed buffers compare without overflow.
    EXPECT_LT(Decimal::of("123456789012345678901234567890"), Decimal::of("123456789012345678901234567891"));
}

TEST(Decimal, MarkingComparesTheTextAndNeverRewardsABlankAnswer)
{
    EXPECT_TRUE(kit::egal("1.80", Decimal::of("1.8")));
    EXPECT_TRUE(kit::egal(" 05 ", Decimal::of("5")));
    EXPECT_FALSE(kit::egal("5,81", Decimal::of("5.81")));
    EXPECT_FALSE(kit::egal("", Decimal::of("0")));
    EXPECT_FALSE(kit::egal("  ", Decimal::of("0")));
    EXPECT_TRUE(kit::egal("0", Decimal::of("0")));

    auto intervalle = kit::Intervalle::semiOuvert(Decimal::of("6"), Decimal::of("6.1"));
    EXPECT_TRUE(kit::dansIntervalle("6", intervalle));
    EXPECT_TRUE(kit::dansIntervalle("6.09", intervalle));
    EXPECT_FALSE(kit::dansIntervalle("6.1", intervalle));
    EXPECT_FALSE(kit::dansIntervalle("5.999", intervalle));
    // The interval contains 0, which is what a blank parses to, so this fails unless blanks are
    // refused before the comparison.
    EXPECT_FALSE(kit::dansIntervalle("", kit::Intervalle::ferme(Decimal::of("-1"), Decimal::of("1"))));
    EXPECT_TRUE(kit::dansIntervalle("1", kit::Intervalle::ferme(Decimal::of("-1"), Decimal::of("1"))));
    EXPECT_FALSE(kit::dansIntervalle("1", kit::Intervalle::ouvert(Decimal::of("-1"), Decimal::of("1"))));
}

TEST(Decimal, AValueWithItsUnit)
{
    // 5.81 V: right as 5.81 with "V" (entry 1) or 5810 with "mV" (entry 2), wrong otherwise.
    const std::vector<kit::ValeurUnite> cle = {{1, Decimal::of("5.81")}, {2, Decimal::of("5.81").decale(3)}};
    EXPECT_TRUE(kit::egalAvecUnite("5.81", 1, cle));
    EXPECT_TRUE(kit::egalAvecUnite("5810", 2, cle));
    EXPECT_TRUE(kit::egalAvecUnite("5810.0", 2, cle));
    EXPECT_FALSE(kit::egalAvecUnite("5810", 1, cle));
    // An index that no entry of the key carries, 0 or -1 here, is wrong even with the right
    // number.
    EXPECT_FALSE(kit::egalAvecUnite("5.81", 0, cle));
    EXPECT_FALSE(kit::egalAvecUnite("5.81", -1, cle));
    EXPECT_FALSE(kit::egalAvecUnite("5,81", 1, cle));
    // Indices follow the key given: here they start at 0, so 2010 goes with entry 1.
    const std::vector<kit::ValeurUnite> tension = {{0, Decimal::of("2.01")}, {1, Decimal::of("2.01").decale(3)}};
    EXPECT_TRUE(kit::egalAvecUnite("2010", 1, tension));
}

}  // namespace
