/*
 * Loads the kit's artwork folder with its registered classes, then checks each widget symbol of a
 * table for the expected class link and for an instance that can be created, put on a stage and
 * ticked once.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/harness.h"
#include "kit/kit.h"

namespace {

// Every symbol of the widgets and the class its artwork must link to.
const char* const kWidgets[][2] = {
    {"equaTriangle_TC404", "equaTriangle_TC404"}, {"equaTriangle_TP305", "equaTriangle_TP305"},
    {"equaTriangle_TP410", "equaTriangle_TP410"}, {"calculVitesse_TC404", "calculVitesse_TC404"},
    {"calculVitesse_TP305", "calculVitesse_TP305"}, {"calculVitesse_TP410", "calculVitesse_TP410"},
    {"chrono_TC310", "chrono_TC310"},             {"chrono_TP410", "chrono_TP410"},
    {"bulleExplique", "bulleExplique"},           {"bulleExplique_TC406", "bulleExplique"},
    {"bulleExplicatif", "bulleExplicatif"},       {"Avertissement_TC504", "Avertissement_TC504"},
    {"Avertissement_TC509", "Avertissement_TC509"}, {"Bt_Couleur", "Bt_Couleur"},
    {"BtSupprim", "BtSupprim"},                   {"cac", "cac"},
    {"Bt_NumeroBleu", "Bt_NumeroBleu"},           {"bt", "bt"},
    {"Bt_Ovale", "Bt_Ovale"},                     {"bt_Boucle", "bt_Boucle"},
    {"echel_pH1", "echel_pH1"},                   {"bt_regle_TC311", "bt_regle_TC311"},
    {"bt_regle_TC406", "bt_regle_TC406"},         {"blocReponse", "blocReponse"},
    {"blocReponse2", ""},                         {"blocReponse3", ""},
    {"lampeShema_TP403", "lampeShema_TP403"},     {"lampeShema_TP505", "lampeShema_TP505"},
};

// The classes are registered before the load because the library receives the registry along with
// the folder.
TEST(WidgetArtwork, KitFolderLoadsAndLinksEveryWidget)
{
    Harness h;
    rt::ClassRegistry classes;
    kit::registerClasses(classes);
    auto res = rt::Library::load(std::string(SOURCE_ASSETS) + "/kit", nullptr, classes);
    for (const auto& e : res.errors) ADD_FAILURE() << e;
    ASSERT_TRUE(res.library);
    // An empty link is a valid expectation: `blocReponse2` and `blocReponse3` have no class and
    // must still be created. Two symbols may also share one, as `bulleExplique_TC406` does with
    // `bulleExplique`.
    for (const auto& [name, linkage] : kWidgets) {
        const rt::Symbol* s = res.library->find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->linkage, linkage) << name;
        auto made = res.library->create(name);
        ASSERT_TRUE(made) << name;
        // Nothing here takes the widget off again, so each tick also runs the ones added before
        // it.
        h.stage.addChild(made);
        h.stage.tick();
    }
}

}  // namespace
