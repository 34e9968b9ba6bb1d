#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/program.h"
#include "app/scenario.h"
#include "platform/core/clip.h"
#include "platform/core/stage.h"

namespace {

namespace fs = std::filesystem;

constexpr int kQuietTicks = 30;  // a second with nothing to repaint
constexpr int kMostTicks = 200;  // time enough for a screen's own transitions to end

bool clipPlaying(const rt::DisplayObject& o)
{
    if (!o.visible()) return false;
    if (auto* c = dynamic_cast<const rt::Clip*>(&o); c && c->isPlaying() && c->totalFrames() > 1) return true;
    return std::any_of(o.children().begin(), o.children().end(), [](const auto& c) { return clipPlaying(*c); });
}

// Lets the screen settle, then expects a second of ticks to leave nothing to repaint,
// unless an animation runs (a playing clip or a running timer).
std::string restlessness(rt::Stage& stage)
{
    stage.takeDamage();
    int quiet = 0;
    for (int i = 0; i < kMostTicks && quiet < kQuietTicks; ++i) {
        stage.tick();
        quiet = stage.takeDamage().none() ? quiet + 1 : 0;
    }
    if (quiet >= kQuietTicks || clipPlaying(stage) || stage.timerRunning()) return {};
    stage.tick();
    std::ostringstream what;
    rt::Stage::Damage d = stage.takeDamage();
    if (d.full) what << "the whole stage";
    for (const auto& r : d.rects) what << " [" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
    return what.str();
}

bool afterInput(const std::string& cmd)
{
    static const char* kinds[] = {"open", "click", "release", "drag", "choose", "key", "type"};
    return std::find(std::begin(kinds), std::end(kinds), cmd) != std::end(kinds);
}

// Every lab screen that the scenarios reach, and the start screen, keeps still at rest:
// a tablet must not repaint for nothing.
TEST(ScreensAtRest, TicksChangeNothingWhenNothingMoves)
{
    int argc = 1;
    char name[] = "rest_tests";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setUpRegistries(".");

    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(TESTS_DIR) / "scenarios")) {
        const std::string n = e.path().filename().string();
        if (n.rfind("tc", 0) == 0 || n.rfind("tp", 0) == 0 || n.rfind("launcher_", 0) == 0) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 12u);

    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    std::ostringstream ignored;  // the extra ticks may well upset the scenarios' own checks
    ScenarioRunner runner([&](const launcher::Settings& s) { return std::make_unique<Program>(rt::Services{&text, &sound, &system}, s); },
                          [](Program&, const std::string&) { return true; }, ignored, fs::current_path());
    std::string file;
    int checked = 0;
    runner.observeLines([&](Program& p, const ScenarioLine& l) {
        if (!afterInput(l.words[0])) return;
        ++checked;
        std::string what = restlessness(p.stage());
        EXPECT_EQ(what, "") << file << ":" << l.number << ": at rest, a tick still repaints";
    });
    for (const auto& f : files) {
        file = f.filename().string();
        runner.runFile(f.string());
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
