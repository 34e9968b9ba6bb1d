// The beakers of the acid and soda mix: every ion poured in is drawn in the mix, and after the
// reaction each H⁺ + HO⁻ pair is one water molecule while Na⁺ and Cl⁻ stay.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lab_bench.h"
#include "platform/core/clip.h"
#include "platform/core/library.h"
#include "platform/core/text_field.h"

namespace {

using Compte = std::map<std::string, int>;

Compte compterIons(const rt::Library& lib, int frame)
{
    auto becher = std::dynamic_pointer_cast<rt::Clip>(lib.make("becherMD2"));
    EXPECT_TRUE(becher);
    if (!becher) return {};
    becher->gotoAndStop(frame);
    // an ion's charge is a text of its own, right after its symbol's
    Compte c;
    std::string precedent;
    for (const auto& enfant : becher->children()) {
        auto t = std::dynamic_pointer_cast<rt::TextField>(enfant);
        if (!t) continue;
        const std::string& s = t->text();
        if ((s == "+" || s == "−") && !precedent.empty()) {
            --c[precedent];
            ++c[precedent + s];
            precedent.clear();
        } else {
            ++c[s];
            precedent = s;
        }
    }
    return c;
}

TEST(TC311Melange, IonsAreConservedAndEachPairGivesOneWaterMolecule)
{
    auto lib = artworkDuLab("TC311_acBase");
    ASSERT_TRUE(lib);

    Compte acide = compterIons(*lib, 1), soude = compterIons(*lib, 2);
    Compte melange = compterIons(*lib, 3), apres = compterIons(*lib, 4);
    EXPECT_GT(acide["H+"], acide["HO−"]);
    EXPECT_GT(soude["HO−"], soude["H+"]);
    for (const char* ion : {"H+", "HO−", "Na+", "Cl−"}) EXPECT_EQ(melange[ion], acide[ion] + soude[ion]) << ion;
    EXPECT_EQ(melange["H+"], melange["HO−"]);  // neutral, as its meter reads
    EXPECT_EQ(apres["H₂O"], melange["H+"]);
    EXPECT_EQ(apres["H+"], 0);
    EXPECT_EQ(apres["HO−"], 0);
    EXPECT_EQ(apres["Na+"], melange["Na+"]);
    EXPECT_EQ(apres["Cl−"], melange["Cl−"]);
}

}  // namespace
