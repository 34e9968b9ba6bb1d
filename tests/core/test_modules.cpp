/*
 * Loads small lab modules into a host, unloads them and checks that nothing they started is still
 * running or attached. The fixture writes their asset folders to a temporary directory and
 * registers them; the frame script of Busy then attaches handlers that bump global counters. Tests
 * read those counters, the stage's state and the live-object count before and after an unload. A
 * second group of checks covers objects that come and go while the lab stays open, and modules
 * that fail to load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "harness.h"
#include "platform/core/module.h"
#include "platform/core/text_field.h"
#include "platform/core/timer.h"

namespace {

// Globals, so that a handler surviving its module can still be seen to run after the Busy object
// is gone.
int gTicks = 0, gTimer = 0, gStageReleases = 0, gLauncherClicks = 0;

// A module that starts everything it can: ticks, a timer, stage and foreign handlers,
// a drag, the focus, a hidden pointer and a sound.
class Busy : public rt::Clip {
public:
    Busy()
    {
        frameScript(1, [this] {
            on(rt::Ev::Tick, rt::HandlerKey{this, "t"}, [](rt::Event&) { ++gTicks; });
            // A repeat count of 0 sets no limit, so this timer would go on firing after the unload
            // if nothing stopped it.
            timer_ = rt::Timer::create(100, 0);
            timer_->on(rt::Ev::TimerTick, rt::HandlerKey{this, "m"}, [](rt::Event&) { ++gTimer; });
            timer_->start();
            auto* s = rt::Stage::current();
            s->on(rt::Ev::Release, rt::HandlerKey{this, "r"}, [](rt::Event&) { ++gStageReleases; });
            // The button is looked up when the script runs, so it must be on the stage before the
            // load. In tests that place no button this handler is skipped.
            if (auto b = s->child("launcherButton"))
                b->on(rt::Ev::Click, rt::HandlerKey{this, "c"}, [](rt::Event&) { ++gLauncherClicks; });
            s->setPointerHidden(true);
            s->playSound("x.wav", 1);
        });
    }

private:
    std::shared_ptr<rt::Timer> timer_;
};

struct Modules : ::testing::Test {
    Harness h;
    rt::ModuleRegistry registry;
    std::filesystem::path dir;

    void SetUp() override
    {
        // The counters outlive each fixture within the process, so every test starts them again
        // from zero.
        gTicks = gTimer = gStageReleases = gLauncherClicks = 0;
        // The process id keeps two runs at the same time apart; otherwise the TearDown of one
        // would delete the folders the other is reading.
        dir = std::filesystem::temp_directory_path() / ("rt-modules-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "busy");
        std::filesystem::create_directories(dir / "broken");
        std::ofstream(dir / "busy" / "library.json") << R"({ "symbols": { "Busy": { "class": "Busy",
            "placements": [ { "draw": [ { "rect": [0, 0, 800, 600], "fill": "#ffffff" } ] },
                            { "field": { "name": "champ", "box": [10, 10, 100, 20], "editable": true } },
                            { "name": "pion", "symbol": "pion" } ] },
            "pion": { "placements": [ { "draw": [ { "circle": [0, 0, 10], "fill": "#0000ff" } ] } ] } } })";
        // One closing brace is missing, so this is not valid JSON. The "absent" module below fails
        // differently: its folder is not created at all.
        std::ofstream(dir / "broken" / "library.json") << R"({ "symbols": { "Busy": { "frames": 0 } } )";
        registry.setAssetsRoot(dir);
        registry.add({"busy", "Busy", "busy", [](rt::ClassRegistry& c) { c.add<Busy>("Busy"); }});
        registry.add({"broken", "Busy", "broken", nullptr});
        registry.add({"absent", "Busy", "absent", nullptr});
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The "busy" lab loaded into a host beside an object of the launcher that outlives it; no
    // host when the lab did not load.
    std::pair<std::shared_ptr<rt::DisplayObject>, std::shared_ptr<rt::ModuleHost>> loadBesideALauncherButton()
    {
        auto button = std::make_shared<rt::DisplayObject>();
        button->setName("launcherButton");
        h.stage.addChild(button);
        auto host = std::make_shared<rt::ModuleHost>();
        h.stage.addChild(host);
        if (!host->load("busy", registry)) host.reset();
        return {button, host};
    }
};

TEST_F(Modules, UnloadStopsEverythingTheModuleStarted)
{
    auto [button, host] = loadBesideALauncherButton();
    ASSERT_TRUE(host);
    auto* content = host->content();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->x(), 0);
    EXPECT_EQ(content->currentFrame(), 1);
    // The script of Busy starts neither the focus nor the drag, so the test sets both on the
    // module's own children before unloading.
    h.stage.setFocus(content->child<rt::TextField>("champ").get());
    h.stage.pointerMove({0, 0});
    h.stage.pointerDown({0, 0});
    content->child("pion")->startDrag();
    h.stage.advanceMs(500);
    EXPECT_GT(gTicks, 0);
    EXPECT_GT(gTimer, 0);
    EXPECT_TRUE(h.stage.pointerHidden());

    host->unload();
    // Sampled after the unload, so that the next 500 ms must add exactly nothing. The release and
    // click counters need no sample: no release or click has been sent before this point.
    int ticks = gTicks, timer = gTimer;
    h.stage.advanceMs(500);
    h.click(400, 300);
    // Dispatched straight to the button, which draws nothing that a pointer click could hit.
    rt::Event click(rt::Ev::Click, button.get());
    button->dispatch(click);
    EXPECT_EQ(gTicks, ticks);
    EXPECT_EQ(gTimer, timer);
    EXPECT_EQ(gStageReleases, 0);
    EXPECT_EQ(gLauncherClicks, 0);
    EXPECT_EQ(h.stage.focus(), nullptr);
    EXPECT_EQ(h.stage.dragged(), nullptr);
    EXPECT_FALSE(h.stage.pointerHidden());
    EXPECT_EQ(host->numChildren(), 0);
}

// While a lab stays open, what each shown-and-removed screen attached goes with it: on
// itself, on the stage and on a launcher object that outlives it.
TEST_F(Modules, HandlersGoWithTheObjectThatAttachedThem)
{
    auto [button, host] = loadBesideALauncherButton();
    ASSERT_TRUE(host);
    // Baselines taken with the lab loaded, so the handlers Busy attached itself are part of them.
    const auto tracked = h.stage.trackedCount();
    const auto onStage = h.stage.attachments().size();
    const auto onButton = button->attachments().size();
    for (int i = 0; i < 2000; ++i) {
        rt::ModuleScope scope(host->moduleId());
        auto screen = std::make_shared<rt::Clip>();
        host->content()->addChild(screen);
        screen->on(rt::Ev::Click, screen.get(), &rt::Clip::play);
        h.stage.on(rt::Ev::Release, screen.get(), &rt::Clip::stop);
        button->on(rt::Ev::Click, screen.get(), &rt::Clip::stop);
        host->content()->removeChild(screen.get());
    }
    EXPECT_EQ(h.stage.trackedCount(), tracked);
    // Dead entries may linger for a while, but their number must not follow the 2000 rounds: a
    // baseline of 3 allows 22.
    EXPECT_LE(h.stage.attachments().size(), 2 * onStage + 16);
    EXPECT_LE(button->attachments().size(), 2 * onButton + 16);
    h.click(400, 300);
    host->unload();
    EXPECT_EQ(h.stage.trackedCount(), 0u);
    EXPECT_EQ(button->attachments().size(), 0u);
}

TEST_F(Modules, LoadingAndUnloadingAHundredTimesLeavesNothingBehind)
{
    auto host = std::make_shared<rt::ModuleHost>();
    h.stage.addChild(host);
    ASSERT_TRUE(host->load("busy", registry));
    host->unload();
    h.stage.tick();
    // Measured after one full load and unload, so that whatever a first load creates once and
    // keeps does not count as a leak.
    long before = rt::DisplayObject::liveCount();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(host->load("busy", registry));
        h.stage.advanceMs(100);
        host->unload();
    }
    h.stage.tick();
    EXPECT_EQ(rt::DisplayObject::liveCount(), before);
}

TEST_F(Modules, UnknownOrBrokenModulesShowNothing)
{
    auto host = std::make_shared<rt::ModuleHost>();
    h.stage.addChild(host);
    // An unregistered stem, malformed JSON and a missing folder go through the same host, which
    // must still load a good module afterwards.
    for (const char* stem : {"nowhere", "broken", "absent"}) {
        EXPECT_FALSE(host->load(stem, registry)) << stem;
        EXPECT_EQ(host->numChildren(), 0) << stem;
    }
    EXPECT_TRUE(host->load("busy", registry));
}

}  // namespace
