// The solubility lab's Méthode 1, the saturated solution settling: its chronometer's wait of
// 4 s, while the clock sleeps between the seconds as the window does.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "../core/sleeping_clock.h"
#include "kit/chrono.h"
#include "lab_bench.h"
#include "platform/core/text_field.h"

namespace {

struct Attente {
    std::vector<std::string> seen;
    std::uint64_t ran = 0;
    double chrono = 0;
    bool running = true;
};

// From step 4 on, set with the stirrer still, so that only the chronometer's timer runs while
// it counts: the cloud gathers, the count runs to 4 and the cloud clears. One stage at a time:
// timers start on the current one.
Attente attendre(bool sleeping)
{
    LabBench scene;
    Attente a;
    if (!scene.host->load("TC509_solubilite", scene.registry)) {
        ADD_FAILURE() << "TC509 does not load";
        return a;
    }
    rt::Clip* lab = scene.host->content();
    scene.stage.tick();
    lab->gotoAndStop(2);
    scene.stage.tick();
    lab->members().set("etape", 4.0);
    auto chrono = lab->child<kit::ChronoTC310>("chronometre");
    auto trouble = lab->child<rt::Clip>("verre2.trouble");
    auto affichage = lab->child<rt::TextField>("affichage");
    const std::uint64_t avant = scene.stage.ticksRun();
    a.seen = readings(scene.stage, 14 * 30, sleeping, [&] {
        const auto etape = lab->members().get("etape");
        return chrono->child<rt::TextField>("etiquette1")->text() + " " +
               chrono->child<rt::TextField>("etiquette2")->text() + " step " +
               std::to_string(etape ? std::get<double>(*etape) : -1) + " cloud " +
               std::to_string(trouble->currentFrame()) + " r" + std::to_string(scene.stage.revision()) + " " +
               affichage->text();
    });
    a.ran = scene.stage.ticksRun() - avant;
    a.chrono = chrono->chrono;
    a.running = chrono->moteur->running();
    scene.host->unload();
    return a;
}

TEST(TC509Chrono, TheSettlingWaitShowsWhatTickingShowedAndStopsAtFour)
{
    const Attente ticking = attendre(false);
    const Attente sleeping = attendre(true);
    ASSERT_EQ(ticking.seen.size(), 14u * 30);
    EXPECT_EQ(sleeping.seen, ticking.seen);
    EXPECT_DOUBLE_EQ(sleeping.chrono, 4);
    EXPECT_FALSE(sleeping.running);
    EXPECT_NE(ticking.seen.back().find("4 true step 5.000000 cloud 1"), std::string::npos) << ticking.seen.back();
    EXPECT_NE(ticking.seen.back().find("Si tu as bien compris"), std::string::npos) << ticking.seen.back();
    // The cloud's 30 frames and its clearing tick; between them four seconds sleep.
    EXPECT_LT(sleeping.ran, ticking.ran - 3 * 30);
}

}  // namespace
