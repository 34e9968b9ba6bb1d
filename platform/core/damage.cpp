#include "damage.h"

namespace rt {

namespace {
// Past this many changed objects in one round, repainting everything is as cheap.
constexpr std::size_t kMostObjects = 256;

std::uint64_t gRounds = 0;

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

void addPainted(const DisplayObject& o, const Matrix& toStage, std::optional<Rect>& out)
{
    if (!o.visible() || o.alpha256() == 0) return;
    auto add = [&](const Rect& q) { out = out ? out->united(q) : q; };
    if (auto ink = o.inkBounds()) add(toStage.mapRect(*ink));
    // Code's lines keep their width in stage pixels whatever the scale.
    if (const Graphics* g = o.graphicsIfAny(); g && !g->isEmpty())
        if (auto b = g->bounds()) add(grown(toStage.mapRect(*b), g->widestStroke() / 2));
    for (const auto& c : o.children()) addPainted(*c, toStage * c->localMatrix(), out);
}
}  // namespace

std::optional<Rect> paintedBounds(const DisplayObject& o)
{
    const DisplayObject* top = &o;
    for (const DisplayObject* p = &o; p; p = p->parent()) {
        if (!p->visible() || p->alpha256() == 0) return std::nullopt;
        top = p;
    }
    if (!top->asStage()) return std::nullopt;
    std::optional<Rect> r;
    addPainted(o, o.stageMatrix(), r);
    return r;
}

void DamageLog::touch()
{
    ++revision_;
    full_ = true;
    rects_.clear();
    changedObjects_.clear();
}

void DamageLog::changing(DisplayObject& o)
{
    if (o.stage() != &stage_) return;
    ++revision_;
    if (full_ || o.damageRound_ == round_) return;
    std::weak_ptr<DisplayObject> w = o.weak_from_this();
    if (w.expired() || changedObjects_.size() >= kMostObjects) {
        touch();
        return;
    }
    // Its later states in this round are never painted: where it was now and where it
    // is when the front end asks are all that need repainting.
    o.damageRound_ = round_;
    if (auto b = paintedBounds(o)) rects_.push_back(*b);
    changedObjects_.push_back(std::move(w));
}

void DamageLog::hitsChanging(DisplayObject& o)
{
    if (o.stage() == &stage_) ++revision_;
}

DamageLog::Damage DamageLog::take()
{
    Damage d;
    d.full = full_;
    if (!d.full) {
        d.rects = std::move(rects_);
        for (auto& w : changedObjects_)
            if (auto o = w.lock())
                if (auto b = paintedBounds(*o)) d.rects.push_back(*b);
    }
    full_ = false;
    rects_.clear();
    changedObjects_.clear();
    // Unique across stages, so that an object moved from another stage is not taken for recorded.
    round_ = ++gRounds;
    return d;
}

}  // namespace rt
