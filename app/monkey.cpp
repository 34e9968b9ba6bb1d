#include "monkey.h"

#include <random>
#include <vector>

#include "platform/core/stage.h"
#include "program.h"

namespace {

// Objects that react to the pointer, so that random clicks find the controls often.
void collectTargets(rt::DisplayObject* o, std::vector<rt::DisplayObject*>& out)
{
    if (!o->visible()) return;
    if (o->hasAny(rt::Ev::Click) || o->hasAny(rt::Ev::Press) || o->hasAny(rt::Ev::Release) ||
        o->hasAny(rt::Ev::Enter))
        out.push_back(o);
    for (auto& c : o->children()) collectTargets(c.get(), out);
}

}  // namespace

void runMonkey(Program& program, int events, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    auto& s = program.stage();
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    auto randomPoint = [&] { return rt::Point{uniform(-20, 820), uniform(-20, 620)}; };
    auto targetPoint = [&] {
        std::vector<rt::DisplayObject*> targets;
        collectTargets(&s, targets);
        if (targets.empty()) return randomPoint();
        auto b = targets[std::size_t(pick(int(targets.size())))]->bounds(nullptr);
        return b ? rt::Point{uniform(b->x, b->right()), uniform(b->y, b->bottom())} : randomPoint();
    };
    static const char* texts[] = {"1", "2", "0", ".", "-", "5", "a", "Z", "é", " ", ",", "3.14", "x", "’", "\n"};
    static const rt::Key keys[] = {rt::Key::Backspace, rt::Key::Delete, rt::Key::Enter, rt::Key::Tab,
                                   rt::Key::Escape,    rt::Key::Left,   rt::Key::Right};
    for (int i = 0; i < events; ++i) {
        switch (pick(10)) {
        case 0: s.pointerMove(randomPoint()); break;
        case 1:
        case 2: {
            rt::Point p = targetPoint();
            s.pointerMove(p);
            s.pointerDown(p);
            s.pointerUp(p);
            break;
        }
        case 3: {
            rt::Point a = targetPoint(), b = randomPoint();
            s.pointerDown(a);
            for (int k = 1; k <= 5; ++k) s.pointerMove({a.x + (b.x - a.x) * k / 5, a.y + (b.y - a.y) * k / 5});
            s.pointerUp(b);
            break;
        }
        case 4: s.pointerDown(randomPoint()); break;
        case 5: s.pointerUp(randomPoint()); break;
        case 6: s.typeText(texts[pick(int(std::size(texts)))]); break;
        case 7: s.keyPress(keys[pick(int(std::size(keys)))]); break;
        default: {
            int n = 1 + pick(10);
            for (int k = 0; k < n; ++k) s.tick();
        }
        }
    }
    program.unloadLab();
    for (int k = 0; k < 3; ++k) s.tick();
}
