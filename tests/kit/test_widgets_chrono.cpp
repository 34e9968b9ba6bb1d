#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/chrono.h"
#include "../core/sleeping_clock.h"
#include "platform/core/text_field.h"
#include "widget_bench.h"

namespace {

// A host whose screen set-up writes the limit and hides the widget, as TP410's does.
class HoteSonar : public HoteEssai {
public:
    HoteSonar()
    {
        frameScript(1, [this] {
            auto c = child<kit::Chrono>("chrono");
            c->actionFin = false;
            c->chronoMax = 2;
            c->setVisible(false);
        });
    }
};

struct Chrono : WidgetBench {
    explicit Chrono(const std::string& copie)
        : WidgetBench(R"({ "symbol": "chrono_)" + copie + R"(", "name": "chrono", "x": 10, "y": 10 })")
    {
    }
    kit::Chrono* c() const { return get<kit::Chrono>("chrono"); }
    std::string lu(const std::string& f) const { return get<rt::TextField>("chrono." + f)->text(); }

    // What the lab does at each of its ticks, run after the widget's own tick, as in a lab.
    void chaqueTick(std::function<void()> lab)
    {
        hote->on(rt::Ev::Tick, rt::HandlerKey{this, "lab"}, [lab = std::move(lab)](rt::Event&) { lab(); });
    }
    // What the lab does at each of its screen's updates, as the labs' step machines do.
    void chaqueMiseAJour(std::function<void()> lab)
    {
        hote->on(rt::Ev::Refresh, rt::HandlerKey{this, "lab"}, [lab = std::move(lab)](rt::Event&) { lab(); });
    }
    // The distinct read-outs (count, flag) seen over `ms`.
    std::vector<std::pair<std::string, std::string>> lectures(double ms)
    {
        std::vector<std::pair<std::string, std::string>> vu;
        for (double t = 0; t < ms; t += 1000.0 / rt::Stage::kTickRate) {
            h.stage.tick();
            std::pair<std::string, std::string> l{lu("etiquette1"), lu("etiquette2")};
            if (vu.empty() || vu.back() != l) vu.push_back(l);
        }
        return vu;
    }
};

using Lectures = std::vector<std::pair<std::string, std::string>>;

TEST(Chrono, TC310WaitCountsToTheLimitAndHoldsThere)
{
    Chrono b("TC310");
    b.h.stage.tick();
    auto* c = static_cast<kit::ChronoTC310*>(b.c());
    c->initialiserMoteur();
    c->chronoMax = 2;
    c->moteur->start();
    EXPECT_EQ(b.lectures(6000), (Lectures{{"0", "false"}, {"1", "false"}, {"2", "false"}, {"2", "true"}}));
    EXPECT_DOUBLE_EQ(c->chrono, 2);
    EXPECT_TRUE(c->actionFin);
    EXPECT_FALSE(c->moteur->running());
    EXPECT_EQ(b.lu("etiquette3"), "2");
    c->initialiserMoteur();
    EXPECT_FALSE(c->actionFin);
    EXPECT_DOUBLE_EQ(c->chrono, 0);
}

TEST(Chrono, TC310StartedAgainAtEveryTickStillStopsAtTheLimit)
{
    Chrono b("TC310");
    auto* c = static_cast<kit::ChronoTC310*>(b.c());
    c->initialiserMoteur();
    c->chronoMax = 4;
    b.chaqueTick([c] { c->moteur->start(); });
    b.h.stage.advanceMs(4300);
    EXPECT_DOUBLE_EQ(c->chrono, 4);
    b.h.stage.advanceMs(8000);
    EXPECT_DOUBLE_EQ(c->chrono, 4);
    EXPECT_TRUE(c->actionFin);
}

TEST(Chrono, TP410SonarWaitHoldsAtOneWhileTheLabStopsIt)
{
    Chrono b("TP410");
    auto* c = b.c();
    c->actionFin = false;
    c->chronoMax = 1;
    int ctrlBatClicUp = 0;
    b.chaqueTick([c, &ctrlBatClicUp] {
        c->moteur->start();
        if (c->actionFin) {
            c->moteur->stop();
            ++ctrlBatClicUp;
        }
    });
    b.h.stage.advanceMs(1100);
    ASSERT_DOUBLE_EQ(c->chrono, 1);
    int avant = ctrlBatClicUp;
    b.h.stage.advanceMs(5000);
    EXPECT_DOUBLE_EQ(c->chrono, 1);
    EXPECT_TRUE(c->actionFin);
    EXPECT_EQ(ctrlBatClicUp - avant, 150);  // once per tick: 5 s at 30 ticks a second
}

TEST(Chrono, TP410LeftRunningPassesTheLimitUntilTheLabResetsIt)
{
    Chrono b("TP410");
    auto* c = b.c();
    c->actionFin = false;
    c->chronoMax = 2;
    b.chaqueTick([c] { c->moteur->start(); });
    EXPECT_EQ(b.lectures(5500),
              (Lectures{{"0", "false"}, {"1", "false"}, {"2", "false"}, {"2", "true"}, {"3", "true"}, {"3", "false"},
                        {"4", "false"}, {"5", "false"}}));
    EXPECT_FALSE(c->actionFin);
    EXPECT_TRUE(c->moteur->running());
    c->chrono = 0;
    b.h.stage.advanceMs(2100);
    EXPECT_DOUBLE_EQ(c->chrono, 2);
    EXPECT_TRUE(c->actionFin);
}

// TC509's wait of 4 s (Méthode 1, the saturated solution settling): the count starts at the
// step's first update, and the clock sleeps between the seconds. The read-outs change at
// the same ticks as when it ticked; the count stops at 4, however the step starts it.
TEST(Chrono, TheWaitShowsTheSameSecondsWhileTheClockSleepsAndStopsAtTheLimit)
{
    struct Depart {
        const char* what;
        std::function<void(kit::ChronoTC310&)> lancer;
        bool seulement;  // once: the clock sleeps between the seconds
    };
    const Depart departs[] = {
        {"started once", [](kit::ChronoTC310& c) { c.lancerUneFois(); }, true},
        {"started again at every update", [](kit::ChronoTC310& c) { c.moteur->start(); }, false},
    };
    for (const auto& d : departs) {
        SCOPED_TRACE(d.what);
        // One stage at a time: timers start on the current one.
        auto attendre = [&d](bool sleeping, std::uint64_t* ran) {
            Chrono b("TC310");
            b.h.stage.tick();
            auto* c = static_cast<kit::ChronoTC310*>(b.c());
            c->initialiserMoteur();
            c->chronoMax = 4;
            b.chaqueMiseAJour([c, &d] { d.lancer(*c); });
            b.h.stage.pointerMove({700, 500});
            const std::uint64_t avant = b.h.stage.ticksRun();
            auto seen = readings(b.h.stage, 12 * 30, sleeping, [&b] {
                return b.lu("etiquette1") + " " + b.lu("etiquette2") + " r" + std::to_string(b.h.stage.revision());
            });
            EXPECT_DOUBLE_EQ(c->chrono, 4);
            EXPECT_TRUE(c->actionFin);
            EXPECT_EQ(c->moteur->running(), !d.seulement);
            *ran = b.h.stage.ticksRun() - avant;
            return seen;
        };
        std::uint64_t ranTicking = 0, ranSleeping = 0;
        const auto seen = attendre(false, &ranTicking);
        ASSERT_EQ(seen.size(), 12u * 30);
        EXPECT_EQ(attendre(true, &ranSleeping), seen);
        EXPECT_EQ(seen.back().substr(0, 6), "4 true");
        // Started at the first of these ticks, it shows 4 four seconds later, 120 ticks on.
        EXPECT_EQ(seen[119].substr(0, 7), "3 false");
        EXPECT_EQ(seen[120].substr(0, 7), "4 false");
        EXPECT_EQ(seen[121].substr(0, 6), "4 true");
        if (d.seulement) {
            EXPECT_LE(ranSleeping, 30u) << "four seconds and their updates";
        } else {
            // Stopped at the limit and started again at every update, it keeps the clock awake.
            EXPECT_GE(ranSleeping, 8u * 30);
            EXPECT_EQ(ranTicking, 12u * 30);
        }
    }
}

TEST(Chrono, LimitNeverSetReadsTheFlagTrue)
{
    for (const char* copie : {"TC310", "TP410"}) {
        Chrono b(copie);
        EXPECT_FALSE(b.c()->actionFin);
        b.h.stage.tick();
        EXPECT_TRUE(b.c()->actionFin) << copie;
        EXPECT_FALSE(b.c()->moteur->running()) << copie;
    }
}

TEST(Chrono, StartsBeforeItsScreenSoItsTimerHasNoEnd)
{
    WidgetBench b(R"({ "symbol": "chrono_TP410", "name": "chrono" })", 1, "HoteSonar",
                  [](rt::ClassRegistry& c) { c.add<HoteSonar>("HoteSonar"); });
    auto* c = b.get<kit::Chrono>("chrono");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->chronoMax, 2u);
    EXPECT_EQ(c->moteur->repeatCount(), 0);
    EXPECT_FALSE(c->visible());  // the set-up's hiding stands
    EXPECT_FALSE(c->moteur->running());
}

}  // namespace
