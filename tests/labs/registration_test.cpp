/*
 * Registers the lab folders and checks that what they declare fits together: first stem, code,
 * module entry and bound class, then the sums of the marks, and last the bar and keypad symbols,
 * looked up in the kit's artwork.
 */
#include <gtest/gtest.h>

#include <set>

#include "lab_bench.h"

namespace {

TEST(Registration, EachFolderRegistersItsModuleAndItsRecord)
{
    rt::ModuleRegistry registry;
    lab_modules::registerModules(registry);
    ASSERT_FALSE(lab_modules::folders().empty());  // the package check counts them against the source tree
    std::set<std::string> codes;
    for (const auto& f : lab_modules::folders()) {
        const std::string stem = f.stem;
        const auto& p = kit::labParams(stem);
        EXPECT_EQ(p.stem, stem);
        // The stem is the code followed by something more; a stem equal to its code fails.
        EXPECT_TRUE(stem.starts_with(p.code) && stem.size() > p.code.size()) << stem << " holds " << p.code;
        EXPECT_TRUE(codes.insert(p.code).second) << p.code << " twice";
        // Compares addresses: the code must lead to the very record that the stem gave, not to a
        // copy.
        EXPECT_EQ(&kit::labParams(p.code), &p);
        const auto* entry = registry.find(stem);
        ASSERT_NE(entry, nullptr) << stem;
        EXPECT_EQ(entry->mainSymbol, p.code);
        // The registry is new for each folder, so a class found in it can only come from this
        // bindClasses.
        rt::ClassRegistry classes;
        entry->bindClasses(classes);
        EXPECT_TRUE(classes.contains(p.code)) << stem << " binds no class to its main clip";
    }
    // An unknown name gives a record with an empty code.
    EXPECT_TRUE(kit::labParams("inconnu").code.empty());
}

TEST(Registration, EveryRecordAddsUp)
{
    lab_modules::registerModules(rt::ModuleRegistry::global());
    for (const auto& p : kit::allLabParams()) {
        EXPECT_EQ(int(p.maxima.size()), p.nombreDeTP) << p.code;
        unsigned somme = 0;
        for (unsigned m : p.maxima) somme += m;
        if (p.formeBilan != kit::FormeBilan::Serie) {
            unsigned lignes = 0;
            for (const auto& l : p.lignesBilan) lignes += l.max;
            EXPECT_EQ(lignes, p.totalBilan) << p.code;
            // Holds both ways: a Sur20 record totals 20, and a total of 20 allows no other form
            // here. Serie records skip this and the sum of the lines.
            EXPECT_EQ(p.formeBilan == kit::FormeBilan::Sur20, p.totalBilan == 20) << p.code;
        }
        // TC311 is held to a sum of 23, the others to their own totalBilan.
        EXPECT_EQ(somme, p.code == "TC311" ? 23u : p.totalBilan) << p.code;
        EXPECT_FALSE(p.methodes.empty()) << p.code;
        EXPECT_FALSE(p.cablageIndex.empty()) << p.code;
    }
    EXPECT_EQ(kit::labParams("TP507").symboleBarre(), "barreNavigationTP505");
    EXPECT_EQ(kit::labParams("TC406").symboleClavier(kit::labParams("TC406").claviers[1]), "clavierNumVirtuelTC406");
}

TEST(Registration, EveryRecordNamesBarsAndKeypadsTheKitHas)
{
    lab_modules::registerModules(rt::ModuleRegistry::global());
    kit::registerClasses(rt::ClassRegistry::global());
    auto kitLib = rt::Library::load(std::string(SOURCE_ASSETS) + "/kit").library;
    // Ends the test if the artwork did not load, as the loop dereferences kitLib.
    ASSERT_TRUE(kitLib);
    for (const auto& p : kit::allLabParams()) {
        EXPECT_TRUE(kitLib->find(p.symboleBarre())) << p.code;
        for (const auto& c : p.claviers) EXPECT_TRUE(kitLib->find(p.symboleClavier(c))) << p.code;
    }
}

}  // namespace
