// The chemical equations lab's combustion bench: at each step, exactly the objects that the
// pupil can work take the pointer with the hand cursor.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "lab_bench.h"

namespace {

// Every name used in `actifs` below is listed here too; an object left out would never have its
// cursor checked, at any step.
const char* const kObjets[] = {"allumettes", "mainAllum", "soucoupe", "mainPinceCoupel", "sulfateBlanc",
                               "mainSulfate", "tube", "mainPinceTub", "bouteille"};

TEST(TC406Banc, OnlyTheObjectsOfTheStepShowTheHand)
{
    // Steps without an entry, such as 2, 5 or 18, expect no hand on any of the objects.
    const std::map<int, std::set<std::string>> actifs = {
        {0, {"allumettes"}}, {1, {"mainAllum"}}, {3, {"soucoupe"}}, {4, {"mainPinceCoupel"}},
        {7, {"mainPinceCoupel"}}, {9, {"sulfateBlanc"}}, {10, {"mainSulfate"}}, {11, {"tube"}},
        {13, {"mainPinceTub"}}, {15, {"mainPinceTub"}}, {17, {"bouteille"}},
    };
    LabBench scene;
    auto& stage = scene.stage;
    auto& host = scene.host;
    ASSERT_TRUE(host->load("TC406_equaBilan", scene.registry));
    rt::Clip* lab = host->content();
    ASSERT_NE(lab, nullptr);
    stage.tick();
    lab->gotoAndStop(3);
    for (int etape = 0; etape <= 18; ++etape) {
        SCOPED_TRACE("step " + std::to_string(etape));
        // The step is written straight into the lab, as a double, so none of the pupil's gestures
        // have to be played; the tick then runs the lab before its cursors are read.
        lab->members().set("etape", double(etape));
        stage.tick();
        auto it = actifs.find(etape);
        for (const char* nom : kObjets) {
            bool attendu = it != actifs.end() && it->second.count(nom);
            EXPECT_EQ(lab->child(nom)->handCursor(), attendu) << nom;
        }
    }
    host->unload();
}

}  // namespace
