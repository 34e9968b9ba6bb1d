// The beakers of the acid and soda mix: every ion poured in is drawn in the mix, and after the
// reaction each H⁺ + HO⁻ pair is one water molecule while Na⁺ and Cl⁻ stay.
#include <gtest/gtest.h>

#include <map>

#include "kit/kit.h"
#include "labs/labs.h"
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
    Compte c;
    for (const auto& enfant : becher->children())
        if (auto t = std::dynamic_pointer_cast<rt::TextField>(enfant)) ++c[t->text()];
    return c;
}

TEST(TC311Melange, IonsAreConservedAndEachPairGivesOneWaterMolecule)
{
    kit::registerClasses(rt::ClassRegistry::global());
    lab_modules::bindTC311(rt::ClassRegistry::global());
    auto kitLib = rt::Library::load(std::string(SOURCE_ASSETS) + "/kit");
    ASSERT_TRUE(kitLib.library);
    auto lib = rt::Library::load(std::string(SOURCE_ASSETS) + "/TC311_acBase", kitLib.library);
    ASSERT_TRUE(lib.library);

    Compte acide = compterIons(*lib.library, 1), soude = compterIons(*lib.library, 2);
    Compte melange = compterIons(*lib.library, 3), apres = compterIons(*lib.library, 4);
    EXPECT_GT(acide["H⁺"], acide["HO⁻"]);
    EXPECT_GT(soude["HO⁻"], soude["H⁺"]);
    for (const char* ion : {"H⁺", "HO⁻", "Na⁺", "Cl⁻"}) EXPECT_EQ(melange[ion], acide[ion] + soude[ion]) << ion;
    EXPECT_EQ(melange["H⁺"], melange["HO⁻"]);  // neutral, as its meter reads
    EXPECT_EQ(apres["H₂O"], melange["H⁺"]);
    EXPECT_EQ(apres["H⁺"], 0);
    EXPECT_EQ(apres["HO⁻"], 0);
    EXPECT_EQ(apres["Na⁺"], melange["Na⁺"]);
    EXPECT_EQ(apres["Cl⁻"], melange["Cl⁻"]);
}

}  // namespace
