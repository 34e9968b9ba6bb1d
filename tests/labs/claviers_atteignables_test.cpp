#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "kit/activite_tp.h"
#include "lab_bench.h"

namespace {

constexpr double kBarreNavigation = 550;  // the top of every lab's navigation bar
constexpr double kToucheMin = 36;         // a finger's width

std::string texte(const rt::Rect& r)
{
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return s.str();
}

// The keypad as the pupil sees it once open, where the screen's set-up left it.
std::optional<rt::Rect> ouvert(kit::Clavier& k)
{
    bool visible = k.visible();
    int frame = k.currentFrame();
    k.setVisible(true);
    k.gotoAndStop(3);
    auto b = k.bounds();
    for (const auto& c : k.children())
        if (c->name().rfind("touche", 0) == 0 && c->visible())
            if (auto t = c->bounds(); t && (t->w < kToucheMin || t->h < kToucheMin))
                ADD_FAILURE() << k.name() << "." << c->name() << " is " << texte(*t);
    k.gotoAndStop(frame);
    k.setVisible(visible);
    return b;
}

// On every screen of every lab, each keypad opened where the set-up put it lies inside the
// stage between the launcher's corner buttons and the navigation bar, with keys a finger can
// hit, and covers no field it types into.
TEST(Claviers, EveryKeyOfEveryOpenKeypadCanBeReached)
{
    LabBench banc;
    auto& stage = banc.stage;
    auto& registry = banc.registry;
    auto& host = banc.host;
    for (const auto& stem : registry.stems()) {
        if (!host->load(stem, registry)) continue;
        auto* lab = dynamic_cast<kit::ActiviteTP*>(host->content());
        ASSERT_TRUE(lab) << stem;
        std::set<int> ecrans{1};
        for (const auto& b : lab->params().methodes) {
            ecrans.insert(b.ecran);
            if (b.suite) ecrans.insert(b.suite);
        }
        for (int f : lab->params().ecransTP) ecrans.insert(f);
        for (int frame : ecrans) {
            SCOPED_TRACE(stem + " screen " + std::to_string(frame));
            lab->gotoAndStop(frame);
            stage.tick();
            std::vector<const kit::Champ*> champs;
            if (const kit::Ecran* e = lab->ecranCourant())
                for (const auto& c : e->champs) champs.push_back(&c);
            for (const auto& kp : lab->params().claviers) {
                auto k = lab->clavier(kp.instance);
                if (!k) continue;
                auto b = ouvert(*k);
                ASSERT_TRUE(b);
                EXPECT_GE(b->x, 0) << kp.instance << " " << texte(*b);
                // below the launcher's "Sommaire" and "Quitter", which a key under them would press
                EXPECT_GE(b->y, kit::Clavier::kHautLibre) << kp.instance << " " << texte(*b);
                EXPECT_LE(b->right(), rt::Stage::kWidth) << kp.instance << " " << texte(*b);
                EXPECT_LE(b->bottom(), kBarreNavigation) << kp.instance << " " << texte(*b);
                for (const auto* c : champs) {
                    if (c->clavier != kp.instance) continue;
                    auto f = lab->champ(c->chemin);
                    auto fb = f ? f->bounds() : std::nullopt;
                    if (fb) {
                        EXPECT_FALSE(fb->intersects(*b))
                            << kp.instance << " " << texte(*b) << " covers " << c->chemin << " " << texte(*fb);
                    }
                }
            }
        }
        host->unload();
        stage.tick();
    }
}

}  // namespace
