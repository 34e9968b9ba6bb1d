#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sstream>

#include "harness.h"
#include "platform/core/clip.h"
#include "platform/core/text_field.h"

namespace {

// The reports made while it lives, instead of the suite's own handling.
struct Reports {
    std::vector<std::string> texts;
    std::vector<int> lines;
    rt::MissingChildScope scope{[this](const rt::MissingChild& m) {
        texts.push_back(m.text());
        lines.push_back(int(m.where.line()));
    }};
};

// A lab-like tree: main.panneau.valeur (a text field), main.bouton (a clip).
struct Tree {
    Harness h;
    std::shared_ptr<rt::Clip> main = std::make_shared<rt::Clip>();
    Tree()
    {
        main->setName("main");
        auto panneau = std::make_shared<rt::Clip>();
        panneau->setName("panneau");
        auto valeur = std::make_shared<rt::TextField>();
        valeur->setName("valeur");
        panneau->addChild(valeur);
        auto bouton = std::make_shared<rt::Clip>();
        bouton->setName("bouton");
        main->addChild(panneau);
        main->addChild(bouton);
        h.stage.addChild(main);
    }
};

TEST(MissingChild, AUseNamesTheCallSiteThePathAndWhereItWasAsked)
{
    Tree t;
    struct Case {
        std::function<void()> use;
        int line;
        std::string says;
    };
    const int here = __LINE__;
    std::vector<Case> cases = {
        {[&] { t.main->child("boutn")->setX(1); }, here + 2, "used 'boutn' under 'main', which does not exist"},
        {[&] { t.main->child("panneau.valuer")->setX(1); }, here + 3,
         "used 'panneau.valuer' under 'main', which does not exist (no 'valuer' in 'panneau')"},
        {[&] { t.main->child<rt::TextField>("bouton")->setText("x"); }, here + 5,
         "used 'bouton' under 'main' as a rt::TextField, but it is a rt::Clip"},
        {[&] { t.main->child<rt::Clip>("panneau")->child("valeur.x")->setX(1); }, here + 7,
         "used 'valeur.x' under 'main.panneau', which does not exist (no 'x' in 'valeur')"},
    };
    for (const auto& c : cases) {
        Reports r;
        c.use();
        ASSERT_EQ(r.texts.size(), 1u) << c.says;
        EXPECT_EQ(r.lines[0], c.line) << c.says;
        EXPECT_EQ(r.texts[0], "tests/core/test_missing_child.cpp:" + std::to_string(c.line) + ": " + c.says);
    }
}

TEST(MissingChild, AskingWhetherItIsThereSaysNothing)
{
    Tree t;
    Reports r;
    if (auto absent = t.main->child("absent")) absent->setX(1);
    EXPECT_FALSE(t.main->child("absent"));
    EXPECT_EQ(t.main->child("absent").get(), nullptr);
    EXPECT_FALSE(t.main->child<rt::TextField>("bouton").lock());
    EXPECT_FALSE(t.main->child("absent").as<rt::Clip>());
    // An object that was there and went is not a lookup that failed.
    auto valeur = t.main->child<rt::TextField>("panneau.valeur");
    valeur->removeFromParent();
    valeur->setText("gone");
    // What a stand-in is asked for follows from the use already reported.
    t.main->child("absent")->child("deeper")->setX(1);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_NE(r.texts[0].find("'absent'"), std::string::npos);
}

// In a pupil's window, each place is said once however often the code runs.
TEST(MissingChild, TheWindowSaysEachPlaceOnce)
{
    Tree t;
    std::ostringstream err;
    rt::MissingChildScope scope(rt::sayOncePerPlace(err, "paillasse: "));
    for (int tick = 0; tick < 3; ++tick) {
        t.main->child("boutn")->setX(tick);
        t.main->child("boutn")->setY(tick);
    }
    EXPECT_EQ(t.main->child("bouton")->x(), 0);
    std::istringstream lines(err.str());
    std::vector<std::string> said;
    for (std::string l; std::getline(lines, l);) said.push_back(l);
    ASSERT_EQ(said.size(), 2u) << err.str();
    EXPECT_EQ(said[0].rfind("paillasse: tests/core/test_missing_child.cpp:", 0), 0u) << said[0];
    EXPECT_NE(said[1].find("used 'boutn' under 'main'"), std::string::npos);
}

// The suites' main makes a use a failure of the test that made it, at the line of the lookup.
TEST(MissingChild, FailsTheTestThatUsesIt)
{
    static std::unique_ptr<Tree> t;  // the failure check takes no local variables
    t = std::make_unique<Tree>();
    const std::string said = "tests/core/test_missing_child.cpp:" + std::to_string(__LINE__ + 1) + ": used 'boutn'";
    EXPECT_NONFATAL_FAILURE(t->main->child("boutn")->setX(1), said);
    t.reset();
}

}  // namespace
