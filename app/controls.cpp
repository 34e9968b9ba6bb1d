#include "controls.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "object_path.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

bool isControl(const rt::DisplayObject& o)
{
    if (dynamic_cast<const rt::ComboBox*>(&o)) return true;
    if (auto* f = dynamic_cast<const rt::TextField*>(&o); f && f->editable()) return true;
    return o.hasAny(rt::Ev::Press) || o.hasAny(rt::Ev::Click) || o.hasAny(rt::Ev::Release);
}

namespace {

constexpr int kSamples = 24;  // points along each side when the middle is a hole in the control

rt::DisplayObject* controlHolding(rt::DisplayObject* o)
{
    for (; o && !dynamic_cast<rt::Stage*>(o); o = o->parent())
        if (isControl(*o)) return o;
    return nullptr;
}

bool within(const rt::DisplayObject* o, const rt::DisplayObject* ancestor)
{
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The middle of what lies of the object on the stage, then a grid over it; none when none of
// it lies on the stage.
std::vector<rt::Point> aimPoints(const rt::DisplayObject& o)
{
    auto b = o.bounds(nullptr);
    if (!b || b->x >= rt::Stage::kWidth || b->y >= rt::Stage::kHeight || b->right() <= 0 || b->bottom() <= 0)
        return {};
    const rt::Rect r{std::max(b->x, 0.0), std::max(b->y, 0.0),
                     std::min(b->right(), double(rt::Stage::kWidth)) - std::max(b->x, 0.0),
                     std::min(b->bottom(), double(rt::Stage::kHeight)) - std::max(b->y, 0.0)};
    std::vector<rt::Point> points{r.centre()};
    for (int i = 0; i <= kSamples; ++i)
        for (int j = 0; j <= kSamples; ++j) points.push_back({r.x + r.w * i / kSamples, r.y + r.h * j / kSamples});
    return points;
}


class Reach {
public:
    Reach(rt::Stage& stage, const std::vector<const rt::DisplayObject*>& roots) : stage_(stage), roots_(roots) {}

    std::vector<std::string> run()
    {
        walk(stage_, 1, true);
        for (auto* c : controls_) check(*c);
        return problems_;
    }

private:
    // Paint order numbers every visible object; controls are those a press may reach and a pupil sees.
    void walk(rt::DisplayObject& o, double opacity, bool pressable)
    {
        if (!o.visible()) return;
        order_[&o] = int(painted_.size());
        painted_.push_back(&o);
        opacity *= o.alpha256() / 256.0;
        if (pressable && opacity > 0 && o.mouseEnabled() && &o != &stage_ && isControl(o)) controls_.push_back(&o);
        if (dynamic_cast<const rt::ComboBox*>(&o)) return;
        pressable = pressable && o.mouseChildren();
        for (const auto& c : o.children()) walk(*c, opacity, pressable);
    }

    bool above(const rt::DisplayObject* hit, const rt::DisplayObject& c) const
    {
        auto it = order_.find(hit);
        return it != order_.end() && it->second > order_.at(&c);
    }

    void check(const rt::DisplayObject& c)
    {
        auto* list = dynamic_cast<const rt::ComboBox*>(&c);
        if (list && list->isOpen()) checkRows(*list);
        if (!c.bounds(nullptr)) return;
        const std::vector<rt::Point> points = aimPoints(c);
        if (points.empty()) return fail(c, "has no visible point");
        const rt::Point mid = points.front();
        rt::DisplayObject* hit = stage_.hitTarget(mid);
        if (within(hit, &c)) return;
        if (meantToCover(hit, c)) return;
        if (above(hit, c)) return covered(c, hit, mid);
        // Its middle is a hole in it, or painted over by what lets the press through to what lies
        // under it: any point of it will do.
        for (rt::Point p : points)
            if (pressReaches(stage_, p, c)) return;
        for (rt::Point p : points) {
            rt::DisplayObject* h = stage_.hitTarget(p);
            if (meantToCover(h, c)) return;
            if (above(h, c)) return covered(c, h, p);
            if (rt::DisplayObject* top = paintedOver(c, p)) return covered(c, top, p);
        }
        fail(c, "has no visible point");
    }

    // What the artwork flags overlay is meant to cover what lies under it (the top of a pile,
    // beside the control's own panel), and a modal panel's veil over the whole stage holds back
    // every press until the panel is answered: what lies under them waits on purpose.
    static bool meantToCover(const rt::DisplayObject* hit, const rt::DisplayObject& c)
    {
        auto veil = [](const rt::DisplayObject& o) {
            auto b = o.visible() && o.overlay() ? o.bounds(nullptr) : std::nullopt;
            return b && b->x <= 0 && b->y <= 0 && b->right() >= rt::Stage::kWidth && b->bottom() >= rt::Stage::kHeight;
        };
        for (; hit; hit = hit->parent()) {
            if (hit->overlay() && !within(&c, hit)) return true;
            for (const auto& k : hit->children())
                if (veil(*k)) return true;
        }
        return false;
    }

    // The topmost object painted above the control at p, however the pointer passes it.
    rt::DisplayObject* paintedOver(const rt::DisplayObject& c, rt::Point p) const
    {
        for (std::size_t k = painted_.size(); k-- > std::size_t(order_.at(&c)) + 1;) {
            rt::DisplayObject* o = painted_[k];
            if (!within(o, &c) && o->ownHit(o->stageToLocal(p), true)) return o;
        }
        return nullptr;
    }

    void checkRows(const rt::ComboBox& list)
    {
        const rt::Rect rows = list.listRect();
        for (int i = 0; i * rt::ComboBox::kRowHeight < rows.h; ++i) {
            rt::Point p = list.localToStage({rows.x + rows.w / 2, rows.y + (i + 0.5) * rt::ComboBox::kRowHeight});
            if (p.x < 0 || p.y < 0 || p.x > rt::Stage::kWidth || p.y > rt::Stage::kHeight)
                fail(list, "row " + std::to_string(list.firstRow() + i) + " has no visible point");
        }
    }

    void covered(const rt::DisplayObject& c, rt::DisplayObject* by, rt::Point p)
    {
        rt::DisplayObject* control = controlHolding(by);
        fail(c, "covered by " + objectPath(control ? control : by, roots_) + " at (" + px(p.x) + ", " + px(p.y) + ")");
    }

    void fail(const rt::DisplayObject& c, const std::string& what) { problems_.push_back(objectPath(&c, roots_) + " " + what); }

    rt::Stage& stage_;
    const std::vector<const rt::DisplayObject*>& roots_;
    std::map<const rt::DisplayObject*, int> order_;
    std::vector<rt::DisplayObject*> painted_;
    std::vector<const rt::DisplayObject*> controls_;
    std::vector<std::string> problems_;
};

}  // namespace

rt::DisplayObject* controlAt(const rt::Stage& stage, rt::Point p) { return controlHolding(stage.hitTarget(p)); }

bool pressReaches(const rt::Stage& stage, rt::Point p, const rt::DisplayObject& control)
{
    return within(stage.hitTarget(p), &control);
}

std::optional<rt::Point> grabPoint(const rt::Stage& stage, const rt::DisplayObject& o)
{
    for (rt::Point p : aimPoints(o))
        if (pressReaches(stage, p, o)) return p;
    return std::nullopt;
}

std::vector<std::string> unreachableControls(rt::Stage& stage, const std::vector<const rt::DisplayObject*>& roots)
{
    return Reach(stage, roots).run();
}
