#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "harness.h"
#include "platform/core/module.h"

namespace {

// Stands in for a lab: counts its ticks and the stage-wide releases it hears, and covers
// the whole stage.
class LaboFactice : public rt::Clip {
public:
    // The listeners are added by the script of frame 1 rather than here, so the current stage is
    // asked for only once the clip plays.
    LaboFactice()
    {
        frameScript(1, [this] {
            on(rt::Ev::Tick, this, &LaboFactice::compterTick);
            // Attached to the stage and not to the clip, so this listener has to be removed when
            // the module goes; otherwise it would go on counting releases.
            rt::Stage::current()->on(rt::Ev::Release, this, &LaboFactice::compterRelachement);
        });
    }
    // Static, so they can be read after the clip is gone. They are not reset between tests, so a
    // test that looks for a change must compare two readings.
    static inline int ticks = 0;
    static inline int relachements = 0;

private:
    void compterTick() { ++ticks; }
    void compterRelachement() { ++relachements; }
};

// TC310-metAcid loads the stand-in; TC311_acBase is known but its lab is not built;
// the other stems are not registered at all.
void registerLabs()
{
    static bool done = false;
    if (done) return;
    done = true;
    prepareRegistries();
    namespace fs = std::filesystem;
    // The process number keeps test programs running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("paillasse-launcher-tests-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "lab.json") << R"({"symbols": {"TC310": {"class": "LaboFactice",
        "placements": [{"draw": [{"rect": [0, 0, 800, 600], "fill": "#303030"}]}]}}})";
    auto& modules = rt::ModuleRegistry::global();
    // The class name given here must match the "class" in lab.json, and "TC310" must match its
    // symbol, or the load finds nothing to build.
    modules.add({"TC310-metAcid", "TC310", folder.string(),
                 [](rt::ClassRegistry& classes) { classes.add<LaboFactice>("LaboFactice"); }});
    // The folder is left uncreated on purpose, which makes the load fail. No class function is
    // needed, as there is nothing to build.
    modules.add({"TC311_acBase", "TC311", (folder / "not-built").string(), nullptr});
}

class HostScreen : public testing::Test {
protected:
    void SetUp() override { registerLabs(); }
};

// Counts direct children only, which is where the launcher puts its host. A count of 2 would mean
// that an old host was left behind.
int hostsIn(rt::Clip& lanceur)
{
    int n = 0;
    for (const auto& c : lanceur.children()) n += dynamic_cast<rt::ModuleHost*>(c.get()) != nullptr;
    return n;
}

TEST_F(HostScreen, AnAvailableTopicLoadsItsModuleUnderSommaireAndQuitter)
{
    LauncherHarness h(launcher::Settings{true, {}, {}});
    h.click("bt_ItemC300");
    h.over("bt_ItemC310");
    h.click("bt_ItemC310");
    ASSERT_EQ(h.frame(), 8);
    EXPECT_EQ(h.find("sommaire"), nullptr);
    auto* host = h.host();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->content(), nullptr);
    EXPECT_EQ(host->stem(), "TC310-metAcid");
    EXPECT_EQ(host->x(), 0);
    EXPECT_EQ(host->y(), 0);
    auto& l = h.lanceur();
    // From the top down the order must be bt_Initialiser, bt_Quitter, host. The module fills the
    // whole stage, so a button below it could not be clicked.
    const int top = l.numChildren() - 1;
    EXPECT_EQ(l.childIndex(h.find("bt_Initialiser")), top);
    EXPECT_EQ(l.childIndex(h.find("bt_Quitter")), top - 1);
    EXPECT_EQ(l.childIndex(host), top - 2) << "the module must lie above the host screen's own artwork";
    EXPECT_TRUE(h.find("bt_Quitter")->visible());

    // "Sommaire" is above the module's full-stage drawing, so the pupil reaches it.
    h.over("bt_Initialiser");
    EXPECT_EQ(h.text("bt_Initialiser.etiquette"), "Sommaire");
    h.click("bt_Initialiser");
    EXPECT_EQ(h.frame(), 1);
}

TEST_F(HostScreen, SommaireUnloadsTheModuleAndLeavesOneEmptyHost)
{
    LauncherHarness h;
    h.click("bt_ItemC300");
    h.click("bt_ItemC310");
    ASSERT_NE(h.host()->content(), nullptr);
    h.stage().tick();
    EXPECT_GT(LaboFactice::ticks, 0);
    // Used after the unload only as an address to compare, never followed, since that host may no
    // longer exist.
    rt::ModuleHost* loaded = h.host();

    h.click("bt_Initialiser");
    ASSERT_EQ(h.frame(), 1);
    // Read after the click, whose own release the module may have heard. Any rise from here on
    // means that a listener outlived the unload.
    const int ticks = LaboFactice::ticks, releases = LaboFactice::relachements;
    EXPECT_NE(h.host(), loaded);
    EXPECT_EQ(h.host()->content(), nullptr);
    EXPECT_EQ(hostsIn(h.lanceur()), 1);
    EXPECT_EQ(h.lanceur().childIndex(h.host()), h.lanceur().numChildren() - 1);
    // The start screen's own buttons, not the ones the host screen raised.
    EXPECT_FALSE(h.find("bt_Initialiser")->codeOwned());

    // One tick and one click exercise both counters: the tick reaches clips that still play, the
    // click sends a release through the stage.
    h.stage().tick();
    h.click("bt_Professeur");
    EXPECT_EQ(LaboFactice::ticks, ticks);
    EXPECT_EQ(LaboFactice::relachements, releases);
}

TEST_F(HostScreen, ReturningToAPageAfterALoadShowsItsSummaryHidden)
{
    LauncherHarness h;
    h.click("bt_ItemC300");
    // Makes the summary visible before leaving the page, so that finding it hidden later proves it
    // was hidden anew.
    h.over("bt_ItemC310");
    ASSERT_TRUE(h.find("sommaire")->visible());
    h.click("bt_ItemC310");
    h.click("bt_Initialiser");
    // Shown by code, with no pointer over any topic of the page.
    h.lanceur().gotoAndStop(7);
    ASSERT_NE(h.find("sommaire"), nullptr);
    EXPECT_FALSE(h.find("sommaire")->visible());
}

// A lab that is not built, and a stem nobody registered, fail like a missing module: the
// pupil reads why nothing comes, and "Sommaire" leaves as usual.
TEST_F(HostScreen, AFailedLoadSaysSoOnTheHostScreenAndSommaireLeaves)
{
    // C311 leads to the stem registered without a folder, P505 to a stem absent from the registry.
    // Both are offered topics, so the click does reach frame 8.
    struct Case {
        const char* level;
        const char* topic;
    } cases[] = {{"bt_ItemC300", "bt_ItemC311"}, {"bt_ItemP500", "bt_ItemP505"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        LauncherHarness h;
        h.click(c.level);
        h.click(c.topic);
        ASSERT_EQ(h.frame(), 8);
        EXPECT_EQ(h.host()->content(), nullptr);
        EXPECT_FALSE(h.find("bt_Quitter")->visible());
        ASSERT_NE(h.find("avisEchec"), nullptr);
        EXPECT_TRUE(h.find("avisEchec")->visible());
        // Only the start of the message is fixed; the rest may vary with the cause.
        EXPECT_EQ(h.text("avisEchec.message").rfind("Ce TP ne peut pas s’ouvrir", 0), 0u) << h.text("avisEchec.message");
        h.click("bt_Initialiser");
        EXPECT_EQ(h.frame(), 1);
        EXPECT_EQ(hostsIn(h.lanceur()), 1);
        EXPECT_EQ(h.find("avisEchec"), nullptr);
    }
    LauncherHarness h;
    h.click("bt_ItemC300");
    h.click("bt_ItemC310");
    ASSERT_NE(h.host()->content(), nullptr);
    // After a successful load the notice exists on the host screen but stays hidden, whereas on
    // the start screen it does not exist at all.
    EXPECT_FALSE(h.find("avisEchec")->visible());
}

TEST_F(HostScreen, OpenTopicIsTheCatalogueClickWithoutThePointer)
{
    LauncherHarness h;
    EXPECT_TRUE(launcher::openTopic(h.lanceur(), "TC310-metAcid"));
    EXPECT_EQ(h.frame(), 8);
    EXPECT_NE(h.host()->content(), nullptr);
    // Called while a module is already loaded: the failure must also leave the host empty, not
    // showing the earlier lab.
    EXPECT_FALSE(launcher::openTopic(h.lanceur(), "TP507_mvtVideo"));
    EXPECT_EQ(h.host()->content(), nullptr);

    // A plain clip, not of the launcher's class: both functions must answer with false or null
    // rather than assume the type.
    rt::Clip notTheLauncher;
    EXPECT_FALSE(launcher::openTopic(notTheLauncher, "TC310-metAcid"));
    EXPECT_EQ(launcher::currentHost(notTheLauncher), nullptr);
}

TEST_F(HostScreen, QuitterShowsOnlyWhenTheSettingSaysSoAndQuits)
{
    for (bool osWindows : {false, true}) {
        SCOPED_TRACE(osWindows);
        LauncherHarness h(launcher::Settings{osWindows, {}, {}});
        EXPECT_EQ(h.lanceur().members().get("OS_windows"), rt::Value(osWindows));
        EXPECT_EQ(h.find("bt_Quitter")->visible(), osWindows);
        h.click("bt_ItemC300");
        h.click("bt_ItemC310");
        // Checked again on the host screen, which has its own handling of the button.
        EXPECT_EQ(h.find("bt_Quitter")->visible(), osWindows);
        // Without the setting the button is hidden, so there is nothing to click.
        if (!osWindows) continue;
        h.over("bt_Quitter");
        EXPECT_EQ(h.text("bt_Quitter.etiquette"), "Quitter");
        h.click("bt_Quitter");
        EXPECT_TRUE(h.system().quitAsked);
    }
}

}  // namespace
