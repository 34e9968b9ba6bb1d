/*
 * Checks that the labs and the launcher's catalogue agree on topic, module and loader.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/program.h"
#include "labs/labs.h"
#include "launcher/catalogue.h"

namespace {

// Each lab folder's topic opens its module; the catalogue offers no other.
TEST(LabTopics, EachLabOpensFromTheTopicItNames)
{
    setUpRegistries(".");
    std::map<std::string, launcher::Sujet> offered;
    for (const auto& page : launcher::pages())
        for (const auto& s : launcher::sujetsDeLaPage(page))
            if (s.disponible()) offered.emplace(s.bouton, s);
    EXPECT_EQ(offered.size(), lab_modules::folders().size());
    for (const auto& lab : lab_modules::labs()) {
        auto it = offered.find(lab.sujet);
        // Stops the test here, since the iterator is read just after.
        ASSERT_NE(it, offered.end()) << lab.parametres.stem << " names the topic " << lab.sujet;
        EXPECT_EQ(it->second.module, lab.parametres.stem);
        EXPECT_EQ(it->second.chargeur, lab.chargeur);
    }
}

}  // namespace
