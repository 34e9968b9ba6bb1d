#include <gtest/gtest.h>

#include "app/monkey.h"
#include "app/program.h"
#include "platform/core/clip.h"

namespace {

struct Cover : rt::Clip {
    void pressed() {}
};

// A control over the whole start screen takes every press: those aimed at the launcher's
// buttons are counted, those aimed at the cover itself are not.
TEST(Monkey, CountsPressesThatAnotherControlTakes)
{
    setUpRegistries(".");
    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    Program p({&text, &sound, &system}, launcher::Settings{});
    p.stage().tick();
    auto cover = std::make_shared<Cover>();
    cover->graphics().lineStyle(1, rt::Rgb{});
    cover->graphics().moveTo(0, 0);
    cover->graphics().lineTo(800, 600);
    cover->on(rt::Ev::Click, cover.get(), &Cover::pressed);
    p.stage().addChild(cover);

    MonkeyReport r = runMonkey(p, 400, 3);
    int aimed = 0;
    for (const auto& [kind, n] : r.hits)
        if (kind != "anywhere") aimed += n;
    EXPECT_GT(r.misdirected, 0);
    EXPECT_LT(r.misdirected, aimed);
    EXPECT_NE(r.summary().find(std::to_string(r.misdirected) + " press(es) on another control than aimed at"), std::string::npos);
    finishMonkey(p, r);
}

}  // namespace
