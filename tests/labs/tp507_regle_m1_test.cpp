// The bench ruler of the video-analysis lab: its buttons show their points, and the segment
// once both show.
#include <gtest/gtest.h>

#include "lab_bench.h"
#include "platform/core/library.h"
#include "platform/core/stage.h"

namespace {

TEST(TP507RegleM1, EachButtonShowsItsPointAndBothTheSegment)
{
    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Stage stage{rt::Services{&text, &sound, &system}};
    auto lib = artworkDuLab("TP507_mvtVideo");
    ASSERT_TRUE(lib);
    auto regle = lib->make("regleM1");
    ASSERT_TRUE(regle);
    regle->setPosition(100, 100);
    stage.addChild(regle);
    // The ruler is made on its own, without a host loading a lab, so the test puts it on the stage
    // and starts it itself.
    regle->start();
    stage.tick();

    // Clicks through the stage, at the centre of the button's box, then ticks before anything is
    // checked. An ASSERT in here only leaves the lambda: the test goes on.
    auto cliquer = [&](const char* bouton) {
        auto b = regle->child(bouton)->bounds();
        ASSERT_TRUE(b);
        rt::Point c{b->x + b->w / 2, b->y + b->h / 2};
        stage.pointerMove(c);
        stage.pointerDown(c);
        stage.pointerUp(c);
        stage.tick();
    };
    for (const char* nom : {"ptG", "ptD", "trait"}) EXPECT_FALSE(regle->child(nom)->visible()) << nom;
    cliquer("btD");
    EXPECT_TRUE(regle->child("ptD")->visible());
    EXPECT_FALSE(regle->child("ptG")->visible());
    // One point alone must not bring out the segment, which is why it is checked between the two
    // clicks.
    EXPECT_FALSE(regle->child("trait")->visible());
    cliquer("btG");
    EXPECT_TRUE(regle->child("ptG")->visible());
    EXPECT_TRUE(regle->child("trait")->visible());
}

}  // namespace
