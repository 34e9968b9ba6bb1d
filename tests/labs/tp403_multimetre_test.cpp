// The voltage lab's pure rules: the multimeter reading, the converter's digits and texts,
// and the leads' stage listeners, which must not outlive a drag.
#include <gtest/gtest.h>

#include "labs/TP403_Tension/conducteur.h"
#include "labs/TP403_Tension/conversion.h"
#include "labs/TP403_Tension/lecture.h"
#include "labs/TP403_Tension/tables.h"
#include "platform/core/library.h"
#include "platform/core/stage.h"

namespace {

using tp403::Branchement;

// Gives the settled display: the first call starts from an empty one, and its `valTension` goes
// into the second as the previous reading. With TP 2, B and C at position 6, the first call yields
// 6.03 and the second displays it.
tp403::Lecture lireDeuxFois(int tp, Branchement b)
{
    // The display shows the reading of the previous tick.
    const auto& table = tp403::tableDuTP(tp);
    auto premiere = tp403::lire(table, b, "", "1______");
    return tp403::lire(table, b, premiere.valTension, "1______");
}

TEST(TP403Lecture, ReadingsSignsAndBulbs)
{
    struct Cas {
        int tp;
        const char *rouge, *noir;
        int position;
        bool ferme;
        const char* affichage;
        int ampoule1, ampoule2;
    };
    // Neighbouring rows change one thing at a time. Swapping the leads keeps the digits and adds
    // "- ", even before a zero, as B to A shows; position 7 keeps one decimal where 6 keeps two.
    // Opening the switch brings B to C down to 0.00 but C to E up to 6.03.
    const Cas cas[] = {
        {2, "B", "C", 6, true, "6.03", 2, 2},
        {2, "C", "B", 6, true, "- 6.03", 2, 2},
        {2, "B", "C", 7, true, "6.0", 2, 2},
        {2, "B", "C", 5, true, "1______", 2, 2},
        {2, "B", "C", 3, true, "1______", 1, 1},
        {2, "B", "C", 6, false, "0.00", 1, 1},
        {2, "C", "E", 6, false, "6.03", 1, 1},
        {2, "C", "E", 6, true, "0.00", 2, 2},
        {2, "A", "F", 1, true, "", 1, 1},
        {2, "B", "A", 6, true, "- 0.00", 2, 2},
        {2, "B", "B", 6, true, "0.00", 2, 2},
        {2, "Z", "C", 5, true, "0.000", 2, 2},
        {2, "Z", "C", 7, true, "0.0", 2, 2},
        {2, "Z", "C", 2, true, "0.00", 2, 2},
        {4, "B", "C", 5, true, "1.88", 4, 4},
        {5, "E", "B", 6, false, "- 12.32", 2, 2},
        {5, "B", "C", 2, false, "1______", 1, 3},
        {6, "C", "F", 7, false, "4.0", 2, 2},
        {8, "C", "B", 6, false, "0.00", 3, 3},
        {8, "D", "B", 6, false, "- 5.81", 3, 3},
        {8, "B", "E", 4, false, "1______", 1, 1},
        {9, "A", "B", 4, false, "0.00", 3, 3},
    };
    for (const auto& c : cas) {
        auto l = lireDeuxFois(c.tp, {c.rouge, c.noir, c.position, c.ferme});
        SCOPED_TRACE(std::to_string(c.tp) + " " + c.rouge + c.noir + " position " + std::to_string(c.position));
        EXPECT_EQ(l.affichage, c.affichage);
        EXPECT_EQ(l.ampoule1, c.ampoule1);
        EXPECT_EQ(l.ampoule2, c.ampoule2);
    }
}

TEST(TP403Lecture, DisplayFollowsFromTheNextTick)
{
    const auto& table = tp403::tableDuTP(2);
    // A single call here: the display still repeats the "0.00" handed in, while the new 6.03 waits
    // in `valTension` for the next call.
    auto l = tp403::lire(table, {"B", "C", 6, true}, "0.00", "1______");
    EXPECT_EQ(l.affichage, "0.00");
    EXPECT_EQ(l.valTension, "6.03");
}

TEST(TP403Conversion, DigitsAtEveryPlace)
{
    auto d = kit::Decimal::of("123456.654321");
    const int attendus[] = {0, 1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1};
    // Places are powers of ten, from 6 down to -6. Place 6 lies beyond the leading 1, which is at
    // place 5, and so reads 0; places 0 and -1 are the two 6s on either side of the point.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(tp403::chiffreA(d, 6 - i), attendus[i]) << "place " << 6 - i;
    // In binary floating point 0.29 × 100 falls just under 29 and would truncate to 28, giving 8
    // at the second place; the decimal digits must give 9.
    EXPECT_EQ(tp403::chiffreA(kit::Decimal::of("0.29"), -1), 2);
    EXPECT_EQ(tp403::chiffreA(kit::Decimal::of("0.29"), -2), 9);
    EXPECT_EQ(tp403::chiffreA(kit::Decimal::of("12000500"), 6), 2);
    EXPECT_EQ(tp403::chiffreA(kit::Decimal(), 0), 0);
}

TEST(TP403Conversion, ShortestTextWithExponentsAtTheEnds)
{
    // The plain form holds down to 0.000001 and the exponent takes over below it. At the large end
    // the exponent carries a plus sign, as in 1.5e+21.
    const std::pair<const char*, const char*> cas[] = {
        {"0.000000325", "3.25e-7"}, {"0.00000005", "5e-8"}, {"0.000001", "0.000001"}, {"5000000", "5000000"},
        {"1500000000000000000000", "1.5e+21"}, {"12.0005", "12.0005"}, {"0", "0"},
    };
    for (auto [entree, sortie] : cas) EXPECT_EQ(tp403::texteCourt(kit::Decimal::of(entree)), sortie) << entree;
}

class TP403Conducteur : public ::testing::Test {
protected:
    // The stage is given pointers to these three, so they are declared before it: members are
    // destroyed in reverse order, and the stage goes first.
    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Stage stage{rt::Services{&text, &sound, &system}};

    // Builds a lead from the least artwork these tests use: two plugs, `p_g` at (0, 100) and `p_d`
    // at (100, 0), each with its `metal` tip. The class is registered under the name the symbol
    // gives, so that `create` can return the lead's own type.
    std::shared_ptr<tp403::CourbeDynamique> poser()
    {
        rt::ClassRegistry classes;
        classes.add<tp403::CourbeDynamiqueNoire>("courbeDynamiqueNoire");
        auto res = rt::Library::fromText(R"({"symbols": {
            "fiche": {"frames": 2, "placements": [{"draw": [{"rect": [-7, 0, 14, 20], "fill": "#000000"}]},
                                                  {"symbol": "metal", "name": "metal"}]},
            "metal": {"placements": [{"draw": [{"rect": [-2, 20, 4, 8], "fill": "#cccccc"}]}]},
            "courbeDynamiqueNoire": {"class": "courbeDynamiqueNoire", "placements": [
                {"symbol": "fiche", "name": "p_g", "x": 0, "y": 100},
                {"symbol": "fiche", "name": "p_d", "x": 100, "y": 0}]}}})",
                                         ".", nullptr, classes);
        for (const auto& e : res.errors) ADD_FAILURE() << e;
        auto lead = res.library->create<tp403::CourbeDynamique>("courbeDynamiqueNoire");
        stage.addChild(lead);
        // Keeps the library alive once `res` goes out of scope at the return.
        library_ = res.library;
        return lead;
    }

    std::shared_ptr<const rt::Library> library_;
};

TEST_F(TP403Conducteur, DraggingListensToTheStageUntilTheRelease)
{
    auto lead = poser();
    lead->deplacer();
    EXPECT_TRUE(stage.hasAny(rt::Ev::Move));
    EXPECT_TRUE(stage.hasAny(rt::Ev::Release));
    lead->relacher();
    EXPECT_FALSE(stage.hasAny(rt::Ev::Move));
    EXPECT_FALSE(stage.hasAny(rt::Ev::Release));
    // No pointer move came between the two calls, so the end is still at the x where `p_d` was
    // placed.
    EXPECT_EQ(lead->pointArriveeX, 100);
}

TEST_F(TP403Conducteur, ALeadGoneOrSentHomeMidDragLeavesNoListener)
{
    auto lead = poser();
    lead->deplacer();
    lead->ramener();
    EXPECT_FALSE(stage.hasAny(rt::Ev::Move));
    EXPECT_FALSE(lead->child("p_d")->isDragged());

    // Second way out of a drag: the lead leaves the stage and the test drops its own pointer, with
    // no release ever sent.
    lead->deplacer();
    stage.removeChild(lead.get());
    lead.reset();
    EXPECT_FALSE(stage.hasAny(rt::Ev::Move));
    EXPECT_FALSE(stage.hasAny(rt::Ev::Release));
}

}  // namespace
