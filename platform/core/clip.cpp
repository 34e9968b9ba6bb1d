/*
 * Moves a clip's playhead over the frames of its symbol and keeps its timeline children in step.
 * The frame changes only in enterFrame, which stores the number, rebuilds the children and then
 * runs the frame's scripts. bind has to come before start, because start reads the symbol's
 * autoplay flag and builds frame 1 from its placements. Children and scripts can call back into
 * the same clip, so the code rechecks the current frame after running them.
 */
#include "clip.h"

#include <algorithm>
#include <unordered_set>

#include "combo_box.h"
#include "module_scope.h"
#include "stage_link.h"
#include "symbol.h"
#include "symbol_source.h"
#include "text_field.h"

namespace rt {

// At least 1, even without a symbol, so the clamps to 1..totalFrames() have a valid range.
int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

std::string Clip::currentLabel() const
{
    if (!symbol_) return {};
    for (const auto& [label, f] : symbol_->labels)
        if (f == frame_) return label;
    return {};
}

int Clip::frameOfLabel(std::string_view label) const
{
    if (!symbol_) return 0;
    auto it = symbol_->labels.find(std::string(label));
    return it == symbol_->labels.end() ? 0 : it->second;
}

void Clip::gotoAndStop(int frame)
{
    // Set before the frame is entered, so that a script of that frame calling play() has the last
    // word.
    setPlaying(false);
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) enterFrame(frame);
}

void Clip::gotoAndStop(std::string_view label)
{
    // An unknown label reads as 0, which is no frame: the playhead stays where it is and only the
    // playing state changes.
    if (int f = frameOfLabel(label)) gotoAndStop(f);
    else setPlaying(false);
}

void Clip::gotoAndPlay(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    setPlaying(true);
    if (frame != frame_) enterFrame(frame);
}

void Clip::gotoAndPlay(std::string_view label)
{
    if (int f = frameOfLabel(label)) gotoAndPlay(f);
    else setPlaying(true);
}

void Clip::play() { setPlaying(true); }
void Clip::stop() { setPlaying(false); }

void Clip::setPlaying(bool v)
{
    // The early return keeps the count balanced: a second play() must not add another 1.
    if (v == playing_) return;
    playing_ = v;
    countPlaying(v ? 1 : -1);
}

void Clip::nextFrame()
{
    setPlaying(false);
    if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}

void Clip::prevFrame()
{
    setPlaying(false);
    if (frame_ > 1) enterFrame(frame_ - 1);
}

void Clip::frameScript(int frame, std::function<void()> fn) { scripts_[frame].push_back(std::move(fn)); }

void Clip::frameScript(const std::string& label, std::function<void()> fn)
{
    labelScripts_[label].push_back(std::move(fn));
}

void Clip::bind(const Symbol* symbol, std::shared_ptr<const SymbolSource> lib)
{
    symbol_ = symbol;
    library_ = std::move(lib);
}

void Clip::start()
{
    // Frame 0 means not started yet, so a second call does nothing.
    if (frame_ != 0 || isSink()) return;
    if (auto* s = StageLink::current()) startedTick_ = s->tickCount();
    setPlaying(symbol_ && symbol_->autoplay);
    enterFrame(1);
}

void Clip::advance()
{
    if (!playing_ || totalFrames() <= 1) return;
    // A clip started at tick count 5 holds frame 1 for the rest of that tick and first moves at
    // count 6.
    if (auto* s = StageLink::current(); s && s->tickCount() <= startedTick_) return;  // born this tick
    enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

void Clip::enterFrame(int frame)
{
    // A script may drop the last other reference to this clip; this one keeps it alive until the
    // return.
    auto keep = weak_from_this().lock();
    // What the frame creates or plays belongs to the clip's module, whoever moved the playhead.
    ModuleScope scope(module());
    frame_ = frame;
    StageLink::stirred();
    buildTimeline(frame);
    // A child's first script may have moved this playhead during the rebuild. The nested call has
    // then run the scripts of its own frame, and those of this one are skipped.
    if (frame_ == frame) runScripts(frame);
}

namespace {
// Interpolates one field between the nearest key at or before the frame and the nearest after it,
// passing over keys that leave the field unset. The placement's first frame with the base value
// acts as a key: with first 1, base 0 and a key of 100 at frame 11, frame 6 gives 0 + 100 * 5 / 10
// = 50.
double lerpKey(const Placement& p, int frame, double base, std::optional<double> Keyframe::*field)
{
    int f0 = p.first, f1 = 0;
    double v0 = base, v1 = base;
    for (const auto& k : p.keys) {
        if (!(k.*field)) continue;
        if (k.frame <= frame && k.frame >= f0) {
            f0 = k.frame;
            v0 = *(k.*field);
        } else if (k.frame > frame && (f1 == 0 || k.frame < f1)) {
            f1 = k.frame;
            v1 = *(k.*field);
        }
    }
    // With no later key the last value holds.
    if (f1 == 0 || f1 == f0) return v0;
    return v0 + (v1 - v0) * double(frame - f0) / double(f1 - f0);
}
}  // namespace

void Clip::applyTween(DisplayObject& o, const Placement& p, int frame) const
{
    if (p.keys.empty() || o.transformByCode()) return;
    const auto& t = p.transform;
    o.setTimelineTransform(lerpKey(p, frame, t.x, &Keyframe::x), lerpKey(p, frame, t.y, &Keyframe::y),
                           lerpKey(p, frame, t.scaleX, &Keyframe::scaleX),
                           lerpKey(p, frame, t.scaleY, &Keyframe::scaleY),
                           lerpKey(p, frame, t.rotation, &Keyframe::rotation),
                           lerpKey(p, frame, t.alpha, &Keyframe::alpha));
}

void Clip::buildTimeline(int frame)
{
    if (!symbol_ || !library_) return;
    const auto& placements = symbol_->placements;
    auto inSpan = [&](int i) {
        const auto& p = placements[std::size_t(i)];
        return frame >= p.first && frame <= p.last;
    };

    // Walks a copy, because removeChild changes the list. Children owned by code stay, even
    // outside their placement's span.
    auto kids = children();
    for (auto& c : kids)
        if (c->placement() >= 0 && !c->codeOwned() && c->placement() < int(placements.size()) && !inSpan(c->placement()))
            removeChild(c.get());

    // One pass over the children, so that opening a symbol of many placements costs what it shows.
    const int count = int(placements.size());
    const auto& now = children();
    std::vector<DisplayObject*> existing(std::size_t(count), nullptr);
    std::vector<int> lastAt(std::size_t(count), -1);       // the last position of a child of that placement
    // The extra last slot takes children whose placement index lies past the table.
    std::vector<int> firstAbove(std::size_t(count) + 1, int(now.size()));  // the first position of a later one
    std::unordered_set<std::string> codeNames;
    for (int k = 0; k < int(now.size()); ++k) {
        DisplayObject* c = now[std::size_t(k)].get();
        if (c->codeOwned() && !c->name().empty()) codeNames.insert(c->name());
        int i = c->placement();
        if (i < 0) continue;
        if (i < count) {
            if (!existing[std::size_t(i)]) existing[std::size_t(i)] = c;
            lastAt[std::size_t(i)] = k;
        }
        int above = std::min(i, count);
        if (firstAbove[std::size_t(above)] > k) firstAbove[std::size_t(above)] = k;
    }
    // Running minimum from the end: slot i now holds the first position of a child of placement i
    // or later.
    for (int i = count - 1; i >= 0; --i)
        firstAbove[std::size_t(i)] = std::min(firstAbove[std::size_t(i)], firstAbove[std::size_t(i) + 1]);

    // A new object goes after the last child of an earlier placement, else before the first of a
    // later one. `below` is that child's rank: 2k for the child first at position k, 2k + 1 for
    // what was put just after it.
    std::vector<std::shared_ptr<DisplayObject>> created;
    int below = -1;
    for (int i = 0; i < count; ++i) {
        const Placement& p = placements[std::size_t(i)];
        if (inSpan(i) && p.kind == Placement::Kind::Sound) {
            // Only entering the first frame of the span starts the sound; jumping into its middle
            // is silent.
            if (frame == p.first)
                if (auto* s = StageLink::current()) s->playSound(p.sound, p.loops, this);
        } else if (inSpan(i) && existing[std::size_t(i)]) {
            // A child already there is kept, with its state, and only its tween moves on.
            applyTween(*existing[std::size_t(i)], p, frame);
        } else if (inSpan(i) && (p.name.empty() || !codeNames.count(p.name))) {
            if (auto obj = library_->instantiate(p)) {
                obj->setPlacement(i);
                applyTween(*obj, p, frame);
                // Positions date from before the insertions, and created.size() makes up for the
                // shift. With children of placements 0 and 3 at positions 0 and 1, new placement 1
                // has anchor 0 and goes to 1; new placement 2 also has anchor 0 (rank 1 / 2) and
                // goes to 2.
                int anchor = below >= 0 ? below / 2 : firstAbove[std::size_t(i) + 1] - 1;
                insertTimelineChild(obj, anchor + 1 + int(created.size()));
                created.push_back(obj);
                below = 2 * anchor + 1;
            }
        }
        if (lastAt[std::size_t(i)] >= 0) below = std::max(below, 2 * lastAt[std::size_t(i)]);
    }

    // Runs after all insertions, so that a scroll bar finds its text field and first scripts find
    // their siblings. An earlier child's script may have taken a later one out, hence the parent
    // check.
    for (auto& obj : created) {
        if (auto* sb = dynamic_cast<ScrollBar*>(obj.get()))
            sb->setTarget(child<TextField>(placements[std::size_t(obj->placement())].scrollTarget).lock());
        if (auto* c = dynamic_cast<Clip*>(obj.get()); c && c->parent() == this) c->start();
    }
}

void Clip::runScripts(int frame)
{
    if (auto it = scripts_.find(frame); it != scripts_.end()) {
        // Copied, since a script may add another to this same frame and so move the vector's
        // storage.
        auto fns = it->second;
        for (auto& fn : fns) {
            // Once a script moves the playhead, the remaining ones of this frame are dropped.
            if (frame_ != frame) return;
            fn();
        }
    }
    if (!symbol_) return;
    for (const auto& [label, f] : symbol_->labels) {
        if (f != frame) continue;
        auto it = labelScripts_.find(label);
        if (it == labelScripts_.end()) continue;
        auto fns = it->second;
        for (auto& fn : fns) {
            if (frame_ != frame) return;
            fn();
        }
    }
}

}  // namespace rt
