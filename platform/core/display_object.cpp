/*
 * Maintains the tree of display nodes: a parent owns its children through shared pointers, and a
 * child holds a plain pointer back. Setters that affect painting compare first, then tell
 * StageLink, then write, because the damage log measures where an object is painted at the moment
 * it is told. Moves within the tree also carry the subtree's playing-clip count from one chain of
 * ancestors to the other and end in notifyStage. Bounds and hit tests multiply matrices up the
 * parent chain on demand, so no cached transform has to be kept in step.
 */
#include "display_object.h"

#include <algorithm>
#include <cmath>

#include "drawing.h"
#include "module_scope.h"
#include "stage_link.h"

namespace rt {

namespace {
long gLive = 0;
}

long DisplayObject::liveCount() { return gLive; }

DisplayObject::DisplayObject() : module_(ModuleScope::active()) { ++gLive; }

DisplayObject::~DisplayObject()
{
    // A sink already left the count in markSink; subtracting here again would count it twice.
    if (!sink_) --gLive;
    // Children may outlive this node through other shared pointers, so their back pointer must not
    // dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObject::markSink()
{
    if (!sink_) --gLive;
    sink_ = true;
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->asStage();
}

// The common path of the position, scale and rotation setters. The by-code mark is set even when
// nothing changes, whereas equal values return before any damage is recorded.
void DisplayObject::setTransform(double x, double y, double sx, double sy, double rot)
{
    transformByCode_ = true;
    if (x == x_ && y == y_ && sx == sx_ && sy == sy_ && rot == rot_) return;
    StageLink::changing(*this);
    x_ = x; y_ = y; sx_ = sx; sy_ = sy; rot_ = rot;
}

void DisplayObject::setX(double v) { setTransform(v, y_, sx_, sy_, rot_); }
void DisplayObject::setY(double v) { setTransform(x_, v, sx_, sy_, rot_); }
void DisplayObject::setPosition(double x, double y) { setTransform(x, y, sx_, sy_, rot_); }
void DisplayObject::setScaleX(double v) { setTransform(x_, y_, v, sy_, rot_); }
void DisplayObject::setScaleY(double v) { setTransform(x_, y_, sx_, v, rot_); }
void DisplayObject::setScale(double v) { setTransform(x_, y_, v, v, rot_); }
void DisplayObject::setRotation(double deg)
{
    // Wraps the angle into (-180, 180]: 270 becomes -90, 540 becomes 180, and -180 becomes 180.
    deg = std::fmod(deg, 360.0);
    if (deg > 180) deg -= 360;
    if (deg <= -180) deg += 360;
    setTransform(x_, y_, sx_, sy_, deg);
}

// Unlike setTransform, this leaves transformByCode_ alone. Alpha is compared in its stored 1/256
// steps, so a change too small to alter the step, such as 0.5 to 0.501 (both 128), causes no
// repaint.
void DisplayObject::setTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha)
{
    const int a256 = std::clamp(int(alpha * 256), 0, 256);
    if (x == x_ && y == y_ && sx == sx_ && sy == sy_ && rot == rot_ && a256 == alpha256_) return;
    StageLink::changing(*this);
    x_ = x; y_ = y; sx_ = sx; sy_ = sy; rot_ = rot;
    alpha256_ = a256;
}

double DisplayObject::width() const
{
    // Measured in the parent's coordinates, so the object's own scale and rotation count.
    auto b = bounds(parent_);
    return b ? b->w : 0;
}

double DisplayObject::height() const
{
    auto b = bounds(parent_);
    return b ? b->h : 0;
}

void DisplayObject::setWidth(double w)
{
    // Measured in the object's own space, before its scale: content 50 wide set to 100 gives
    // scaleX 2, whatever the scale was. Empty or zero-width content has no usable ratio and is
    // left unchanged.
    auto b = bounds(this);
    if (!b || b->w <= 0) return;
    setScaleX(w / b->w);
}

void DisplayObject::setHeight(double h)
{
    auto b = bounds(this);
    if (!b || b->h <= 0) return;
    setScaleY(h / b->h);
}

void DisplayObject::setVisible(bool v)
{
    if (visible_ == v) return;
    StageLink::changing(*this);
    visible_ = v;
}

void DisplayObject::setAlpha(double a)
{
    if (std::isnan(a)) return;
    const int a256 = int(std::clamp(a, 0.0, 1.0) * 256);  // cut toward zero
    if (a256 == alpha256_) return;
    StageLink::changing(*this);
    alpha256_ = a256;
}

void DisplayObject::setTint(std::optional<Rgb> c)
{
    if (c == tint_) return;
    StageLink::changing(*this);
    tint_ = c;
}

void DisplayObject::setMouseEnabled(bool v)
{
    if (v == mouseEnabled_) return;
    // What is painted stays the same, so this goes through hitsChanging, which in the damage log
    // advances the revision without adding a rectangle.
    StageLink::hitsChanging(*this);
    mouseEnabled_ = v;
}

void DisplayObject::setMouseChildren(bool v)
{
    if (v == mouseChildren_) return;
    StageLink::hitsChanging(*this);
    mouseChildren_ = v;
}

Ref<DisplayObject> DisplayObject::childAt(int i) const
{
    if (i < 0 || i >= int(children_.size())) return {};
    return children_[std::size_t(i)];
}

// Descends one name at a time, taking the lowest child in the stack when names repeat. For "a.b.c"
// with no b under a, the report gets inside "a" and absent "b". An empty path gives an empty
// handle without a report.
Ref<DisplayObject> DisplayObject::child(std::string_view path, std::source_location where) const
{
    const DisplayObject* o = this;
    std::shared_ptr<DisplayObject> found;
    std::string_view rest = path;
    while (!rest.empty()) {
        auto dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        // The part of the path already resolved, still with its trailing dot, which is dropped
        // before reporting.
        std::string_view inside = path.substr(0, std::size_t(rest.data() - path.data()));
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
        found = nullptr;
        for (const auto& c : o->children_)
            if (c->name_ == part) {
                found = c;
                break;
            }
        if (!found) {
            if (!inside.empty()) inside.remove_suffix(1);
            return Ref<DisplayObject>::missing(missing(path, inside, part, where));
        }
        o = found.get();
    }
    return found;
}

MissingChildPtr DisplayObject::missing(std::string_view path, std::string_view inside, std::string_view absent,
                                       std::source_location where) const
{
    // What a stand-in is asked for follows from a use already reported.
    if (sink_) return nullptr;
    auto m = std::make_shared<MissingChild>();
    m->path = path;
    m->inside = inside;
    m->absent = absent;
    m->under = namesFromMain();
    m->where = where;
    return m;
}

MissingChildPtr DisplayObject::wrongType(std::string_view path, const DisplayObject& found,
                                         const std::type_info& wanted, std::source_location where) const
{
    auto m = std::make_shared<MissingChild>();
    m->path = path;
    m->under = namesFromMain();
    m->wanted = typeName(wanted);
    m->found = typeName(typeid(found));
    m->where = where;
    return m;
}

std::string DisplayObject::namesFromMain() const
{
    std::string names = name_.empty() ? "?" : name_;
    // Stops at a change of module and leaves out the root, which has no parent. With root > main >
    // box > this, all in one module, the result is "main.box.this"; unnamed nodes show as "?".
    for (const DisplayObject* o = parent_; o && o->parent_ && o->module_ == module_; o = o->parent_)
        names = (o->name_.empty() ? "?" : o->name_) + "." + names;
    return names;
}

void DisplayObject::insertChild(const std::shared_ptr<DisplayObject>& c, int index, bool byCode)
{
    if (!c || c.get() == this || c->isSink() || sink_) return;
    for (auto* p = parent_; p; p = p->parent_)
        if (p == c.get()) return;  // would make a cycle
    auto keep = c;
    // An index past the end means the top, so adding the top child again is no move: with three
    // children, index 3 clamps to 2, where it already is. It still becomes code-owned.
    if (c->parent_ == this && childIndex(c.get()) == std::clamp(index, 0, int(children_.size()) - 1)) {
        if (byCode) c->codeOwned_ = true;
        return;  // already there
    }
    // Told twice: here for the place it leaves, and again after insertion, because the damage log
    // ignores an object that is not yet on its stage.
    StageLink::changing(*c);
    if (c->parent_) {
        auto& sib = c->parent_->children_;
        auto it = std::find(sib.begin(), sib.end(), c);
        if (it != sib.end()) sib.erase(it);
        // The old ancestors give up the whole subtree's count before the link is cut; the new ones
        // receive it below.
        c->parent_->countPlaying(-c->playingClips_);
        c->parent_ = nullptr;
    }
    // Clamped after detaching, since re-stacking within this parent has just shortened the vector
    // by one.
    index = std::clamp(index, 0, int(children_.size()));
    children_.insert(children_.begin() + index, c);
    c->parent_ = this;
    countPlaying(c->playingClips_);
    if (byCode) c->codeOwned_ = true;
    c->notifyStage();
    StageLink::changing(*c);
}

void DisplayObject::addChild(const std::shared_ptr<DisplayObject>& c) { insertChild(c, int(children_.size()), true); }

void DisplayObject::addChildAt(const std::shared_ptr<DisplayObject>& c, int index) { insertChild(c, index, true); }

void DisplayObject::removeChild(DisplayObject* c)
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == c; });
    if (it == children_.end()) return;
    auto keep = *it;  // lives until the bookkeeping is done
    // One notice is enough here: once detached, the object has no painted bounds, so its old place
    // is the damage.
    StageLink::changing(*keep);
    children_.erase(it);
    countPlaying(-keep->playingClips_);
    keep->parent_ = nullptr;
    keep->notifyStage();
}

void DisplayObject::removeFromParent()
{
    // If the parent held the last reference, this object is destroyed by the time the call
    // returns, so nothing may touch it afterwards.
    if (parent_) parent_->removeChild(this);
}

int DisplayObject::childIndex(const DisplayObject* c) const
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return int(i);
    return -1;
}

void DisplayObject::setChildIndex(DisplayObject* c, int index)
{
    int from = childIndex(c);
    if (from < 0) return;
    // The index is the final position: moving a to 1 in [a, b, c] gives [b, a, c]. A found child
    // means the vector is not empty, which keeps the clamp range valid.
    index = std::clamp(index, 0, int(children_.size()) - 1);
    auto keep = children_[std::size_t(from)];
    keep->codeOwned_ = true;
    if (index == from) return;
    StageLink::changing(*keep);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
}

void DisplayObject::countPlaying(int delta)
{
    if (delta == 0) return;
    for (auto* p = this; p; p = p->parent_) p->playingClips_ += delta;
}

// Runs parent first, then the subtree. A child's stageChanged must not add or remove its siblings,
// as that would invalidate the loop here.
void DisplayObject::notifyStage()
{
    stageChanged();
    for (auto& c : children_) c->notifyStage();
}

Matrix DisplayObject::localMatrix() const { return Matrix::fromTransform(x_, y_, sx_, sy_, rot_); }

Matrix DisplayObject::stageMatrix() const
{
    Matrix m = localMatrix();
    // Outer transforms multiply on the left, so a local point passes through its own transform
    // first and the root's last.
    for (auto* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

std::optional<Rect> DisplayObject::ownBounds() const
{
    if (graphics_) return graphics_->bounds();
    return std::nullopt;
}

bool DisplayObject::ownHit(Point local, bool) const
{
    // Code-drawn graphics are tested by their box even when a shape test is asked for.
    if (!graphics_) return false;
    auto b = graphics_->bounds();
    return b && b->contains(local);
}

namespace {
// Hidden children are skipped, but the starting object is measured even if hidden, and alpha plays
// no part. Painted bounds differ in both respects.
void addBounds(const DisplayObject& o, const Matrix& toSpace, std::optional<Rect>& r)
{
    auto add = [&](const Rect& q) { r = r ? r->united(q) : q; };
    if (auto own = o.ownBounds()) add(toSpace.mapRect(*own));
    for (const auto& c : o.children())
        if (c->visible()) addBounds(*c, toSpace * c->localMatrix(), r);
}
}  // namespace

std::optional<Rect> DisplayObject::bounds(const DisplayObject* space) const
{
    // Up to an ancestor (or itself) by its own transforms only: a round trip through the
    // stage would make the bounds drift with the transform, and setters see that drift.
    Matrix toSpace;
    const DisplayObject* o = this;
    for (; o && o != space; o = o->parent_) toSpace = o->localMatrix() * toSpace;
    // Reached when space is not an ancestor. The walk then ended at null, so a null space never
    // gets here and the dereference holds.
    if (o != space) toSpace = space->stageMatrix().inverted() * stageMatrix();
    std::optional<Rect> r;
    addBounds(*this, toSpace, r);
    return r;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    // Compares upright boxes in stage coordinates, so rotated objects can meet at corners where
    // nothing is drawn.
    auto a = bounds(nullptr), b = other.bounds(nullptr);
    return a && b && a->intersects(*b);
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const
{
    if (!shapeFlag) {
        auto b = bounds(nullptr);
        return b && b->contains({sx, sy});
    }
    Point local = stageToLocal({sx, sy});
    if (ownHit(local, true)) return true;
    // Each child converts the stage point through its own matrix, so the untouched stage
    // coordinates are passed down.
    for (const auto& c : children_)
        if (c->visible_ && c->hitTestPoint(sx, sy, true)) return true;
    return false;
}

void DisplayObject::startDrag(bool lockCentre, std::optional<Rect> b)
{
    if (auto* s = StageLink::current(); s && !sink_) s->beginDrag(this, lockCentre, b);
}

void DisplayObject::stopDrag()
{
    if (auto* s = StageLink::current()) s->endDrag(this);
}

bool DisplayObject::isDragged() const
{
    auto* s = StageLink::current();
    return s && s->dragged() == this;
}

Graphics& DisplayObject::graphics()
{
    // Created on first request and kept, so a non-null graphics_ does not mean that something was
    // drawn.
    if (!graphics_) graphics_ = std::make_unique<Graphics>(*this);
    return *graphics_;
}

void DisplayObject::attached(Ev type)
{
    if (sink_) return;
    if (auto* s = StageLink::current()) {
        if (type == Ev::Tick || type == Ev::Refresh) s->registerTicker(this);
        // Attachments made while a module is active are tracked with a weak pointer, so tracking
        // does not keep the object alive.
        if (ModuleScope::active() != 0) s->trackAttachment(this, weak_from_this());
    }
}

std::optional<Rect> Shape::ownBounds() const
{
    std::optional<Rect> r = DisplayObject::ownBounds();
    // A drawing without primitives reports an empty box at the origin, which would stretch the
    // union to (0, 0).
    if (drawing_ && !drawing_->primitives.empty()) {
        Rect d = drawing_->bounds();
        r = r ? r->united(d) : d;
    }
    return r;
}

bool Shape::ownHit(Point local, bool shape) const
{
    if (!drawing_) return DisplayObject::ownHit(local, shape);
    // Without the shape flag the drawing's box is enough; with it, the outlines decide. Code-drawn
    // graphics add their box in both cases.
    if (!shape) return drawing_->bounds().contains(local) || DisplayObject::ownHit(local, shape);
    return drawing_->hit(local) || DisplayObject::ownHit(local, shape);
}

}  // namespace rt
