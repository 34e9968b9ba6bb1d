/*
 * Routes pointer and key input on one stage to the objects that should get it. A pointer event
 * finds its target with hitTarget, then dispatchBubbling carries it from there up through the
 * ancestors and last to the stage. press remembers its target so that release can tell a click,
 * and settle later brings hover, drag and focus in line with the tree. Objects are remembered by
 * weak pointers and locked before use, so one that is gone reads as absent.
 */
#include "input.h"

#include <algorithm>

#include "combo_box.h"
#include "damage.h"
#include "module_scope.h"
#include "stage_link.h"
#include "text_field.h"
#include "utf8.h"

namespace rt {

namespace {
// What a hit test found under the pointer.
struct Hit {
    enum { None, Target, Parent } kind = None;
    DisplayObject* obj = nullptr;
};

// `toStage` is the object's own stage matrix, built on the way down.
Hit findTarget(DisplayObject* o, Point p, const Matrix& parentToStage)
{
    if (!o->visible()) return {};
    const Matrix toStage = parentToStage * o->localMatrix();
    auto& kids = o->children();
    // Last child first: where siblings overlap, the later one wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Hit h = findTarget(it->get(), p, toStage);
        if (h.kind == Hit::None) continue;
        // A Target found below passes up unchanged while mouseChildren holds. A Parent answer, or
        // a Target under closed-off children, becomes this object if it takes the pointer;
        // otherwise the search goes on with the earlier siblings.
        if (h.kind == Hit::Target && o->mouseChildren()) return h;
        // Content that does not take the pointer itself belongs to this object.
        if (o->mouseEnabled()) return {Hit::Target, o};
        if (h.kind == Hit::Target) continue;  // children closed off and the object transparent
    }
    // Own content is tried after the children, with the point mapped back into the object's own
    // coordinates. A non-interactive object answers Parent without naming itself and leaves the
    // choice to its parent's loop.
    if (o->ownHit(toStage.inverted().map(p), true)) {
        if (!o->interactive()) return {Hit::Parent, nullptr};
        if (o->mouseEnabled()) return {Hit::Target, o};
    }
    return {};
}

bool isWithin(const DisplayObject* o, const DisplayObject* ancestor)
{
    for (auto* p = o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// The object and its ancestors, deepest first, held alive; the stage itself is left out.
std::vector<std::shared_ptr<DisplayObject>> ancestry(DisplayObject* o)
{
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (auto* p = o; p; p = p->parent())
        if (!p->asStage())
            if (auto sp = p->weak_from_this().lock()) chain.push_back(sp);
    return chain;
}
}  // namespace

Input::Input(DisplayObject& stage, const DamageLog& damage, Services& services)
    : stage_(stage), damage_(damage), services_(services)
{
}

// ---- pointer -----------------------------------------------------------

DisplayObject* Input::hitTarget(Point p) const
{
    // An open list is asked before the tree, so its rows win over whatever else lies at that
    // point.
    if (auto* list = openList(); list && list->visible() && list->onStage()) {
        Point local = list->stageToLocal(p);
        if (list->listRect().contains(local)) return list;
    }
    Hit h = findTarget(&stage_, p, Matrix{});
    // A miss, or a Parent answer that no ancestor took, falls to the stage, so callers need no
    // null check.
    return h.kind == Hit::Target ? h.obj : &stage_;
}

DisplayObject* Input::objectUnderPointer() const
{
    // The chain runs outermost first, so its last entry is the deepest object; null if that one
    // has expired.
    return hover_.empty() ? nullptr : hover_.back().lock().get();
}

bool Input::wantsHandCursor() const
{
    for (auto& w : hover_)
        if (auto o = w.lock(); o && o->handCursor()) return true;
    return false;
}

void Input::dispatchBubbling(Ev type, DisplayObject* target)
{
    // The path is fixed before the first handler runs, so a handler that moves or removes objects
    // does not change who hears this event.
    auto chain = ancestry(target);
    for (auto& o : chain) {
        Event e{type, target, o.get(), pointer_};
        o->dispatch(e);
    }
    // Stage-wide listeners hear every pointer event, wherever it happened.
    Event e{type, target, &stage_, pointer_};
    stage_.dispatch(e);
}

void Input::updateDragPosition()
{
    auto o = drag_.obj.lock();
    if (!o || !o->parent()) return;
    Point local = o->parent()->stageToLocal(pointer_);
    Point pos{local.x + drag_.offset.x, local.y + drag_.offset.y};
    if (drag_.bounds) {
        const Rect& b = *drag_.bounds;
        // The two edges are put in order first, because std::clamp is undefined when low exceeds
        // high. With x at 50 and right() at 30 the range is 30 to 50.
        pos.x = std::clamp(pos.x, std::min(b.x, b.right()), std::max(b.x, b.right()));
        pos.y = std::clamp(pos.y, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
    }
    if (pos.x != o->x() || pos.y != o->y()) o->setPosition(pos.x, pos.y);
}

void Input::move(Point p)
{
    // pointer_ is stored first because the drag and the event both read it. The drag moves its
    // object before hitTarget runs, so the hit test sees the new position.
    pointer_ = p;
    pointerInside_ = true;
    updateDragPosition();
    if (openList()) StageLink::touch();  // the hovered row follows the pointer
    dispatchBubbling(Ev::Move, hitTarget(p));
}

void Input::leave() { pointerInside_ = false; }

void Input::press(Point p)
{
    DisplayObject* target = hitTarget(p);
    // The target was chosen while the list was still open, so the press that closes a list still
    // reaches the object it hit.
    if (auto* list = openList(); list && target != list) list->close();
    // The stage is noted by a flag, not a weak pointer. An empty or expired pressTarget_ in
    // release then cannot be mistaken for a press on the stage.
    pressTarget_ = target == &stage_ ? std::weak_ptr<DisplayObject>{} : target->weak_from_this();
    pressOnStage_ = target == &stage_;
    if (auto* f = dynamic_cast<TextField*>(target); f && f->editable()) {
        setFocus(f);
        f->placeCaretAt(f->stageToLocal(p));
    }
    if (auto* sb = dynamic_cast<ScrollBar*>(target)) sb->pressAt(sb->stageToLocal(p));
    dispatchBubbling(Ev::Press, target);
}

void Input::release(Point p)
{
    DisplayObject* target = hitTarget(p);
    auto pressed = pressTarget_.lock();
    bool sameAsPress = (pressed && pressed.get() == target) || (pressOnStage_ && target == &stage_);
    pressTarget_.reset();
    pressOnStage_ = false;
    // Held so that Release handlers cannot free the target before its Click; null for the stage,
    // which is tested separately.
    auto keep = target == &stage_ ? nullptr : target->weak_from_this().lock();
    if (auto dragged = drag_.obj.lock()) {
        // The dragged object holds the pointer: its drop rules run wherever the release lands,
        // even beside it (held back by its bounds) or over an object stacked above it.
        dispatchBubbling(Ev::Release, pressed && isWithin(pressed.get(), dragged.get()) ? pressed.get() : dragged.get());
        // Cleared after the dispatch, so Release handlers can still ask dragged().
        drag_ = {};
    } else {
        dispatchBubbling(Ev::Release, target);
    }
    if (sameAsPress && (target == &stage_ || keep)) {
        // Runs before Click, so Click handlers find the list already opened, or its row chosen.
        builtinRelease(target);
        dispatchBubbling(Ev::Click, target);
    }
}

void Input::builtinRelease(DisplayObject* target)
{
    auto* list = dynamic_cast<ComboBox*>(target);
    if (!list) return;
    if (!list->isOpen()) {
        list->open();
        return;
    }
    // With the list open, a release on a row chooses it and a negative row closes the list.
    int row = list->rowAt(list->stageToLocal(pointer_));
    if (row >= 0) list->choose(row);
    else list->close();
}

bool Input::hoverStale() const
{
    return hoverRevision_ != damage_.revision() || hoverPointer_.x != pointer_.x || hoverPointer_.y != pointer_.y ||
           hoverInside_ != pointerInside_;
}

bool Input::updateHover()
{
    // What lies under the pointer changes only when the pointer or the tree does.
    if (!hoverStale()) return false;
    // Noted before any Leave or Enter handler runs. If a handler moves the revision, the next pass
    // finds the hover stale again and retests.
    hoverRevision_ = damage_.revision();
    hoverPointer_ = pointer_;
    hoverInside_ = pointerInside_;
    std::vector<std::shared_ptr<DisplayObject>> now;
    if (pointerInside_) {
        DisplayObject* t = hitTarget(pointer_);
        if (t != &stage_) {
            now = ancestry(t);
            std::reverse(now.begin(), now.end());
        }
    }
    // Only the part that differs gets events. From A, B, C to A, D the common length is 1: C and
    // then B get Leave, then D gets Enter.
    std::size_t common = 0;
    while (common < now.size() && common < hover_.size() && hover_[common].lock() == now[common]) ++common;
    if (common == now.size() && common == hover_.size()) return false;
    auto old = hover_;
    // Replaced before the events go out, so a handler that calls objectUnderPointer() gets the new
    // chain.
    hover_.assign(now.begin(), now.end());
    for (std::size_t i = old.size(); i-- > common;)
        if (auto o = old[i].lock()) {
            Event e{Ev::Leave, o.get(), o.get(), pointer_};
            o->dispatch(e);
        }
    for (std::size_t i = common; i < now.size(); ++i) {
        Event e{Ev::Enter, now[i].get(), now[i].get(), pointer_};
        now[i]->dispatch(e);
    }
    return true;
}

bool Input::restful() const { return drag_.obj.expired() && !hoverStale(); }

void Input::settle()
{
    // Handlers may change the tree and so what is under the pointer, hence the repeats; the limit
    // of eight stops handlers that would keep it changing without end.
    for (int i = 0; i < 8 && updateHover(); ++i) {
    }
    if (auto o = drag_.obj.lock()) {
        // A drag ends when its object leaves the stage or when it or an ancestor is hidden. Focus
        // is dropped only on leaving the stage.
        bool shown = o->onStage();
        for (auto* p = o.get(); p && shown; p = p->parent()) shown = p->visible();
        if (!shown) drag_ = {};
    }
    if (auto f = focus_.lock(); f && !f->onStage()) focus_.reset();
}

void Input::closeListOffStage()
{
    if (auto* l = openList(); l && (!l->onStage() || !l->visible())) l->close();
}

void Input::setPointerHidden(bool hidden)
{
    pointerHidden_ = hidden;
    // Remembered so that dropModule shows the pointer again only if the same module hid it.
    pointerHiddenBy_ = hidden ? ModuleScope::active() : 0;
    if (services_.system) services_.system->setPointerHidden(hidden);
}

void Input::dropModule(int module)
{
    if (auto o = drag_.obj.lock(); o && o->module() == module) drag_ = {};
    if (auto f = focus_.lock(); f && f->module() == module) {
        // Reset directly instead of through setFocus, so no FocusOut is sent.
        focus_.reset();
        softKeyboard_ = false;
    }
    if (auto l = openList_.lock(); l && l->module() == module) openList_.reset();
    if (pointerHidden_ && pointerHiddenBy_ == module) setPointerHidden(false);
}

// ---- drag --------------------------------------------------------------

void Input::beginDrag(DisplayObject* o, bool lockCentre, std::optional<Rect> bounds)
{
    if (!o || !o->parent()) return;
    Point local = o->parent()->stageToLocal(pointer_);
    // The offset keeps the grab point. An object at x 100 taken at local 90 gets offset 10, so a
    // pointer at 120 puts it at 130.
    Point offset = lockCentre ? Point{0, 0} : Point{o->x() - local.x, o->y() - local.y};
    drag_ = {o->weak_from_this(), offset, bounds};
    // A centred or bounded drag may start out of place, so it is corrected at once; a plain one
    // already fits its offset.
    if (lockCentre || bounds) updateDragPosition();
}

void Input::endDrag(DisplayObject* o)
{
    // A call for an object that is not being dragged leaves the running drag alone.
    if (drag_.obj.lock().get() == o) drag_ = {};
}

DisplayObject* Input::dragged() const { return drag_.obj.lock().get(); }

// ---- lists -------------------------------------------------------------

void Input::setOpenList(ComboBox* c)
{
    auto old = openList_.lock();
    // The new list is recorded before the old one closes, so whatever close() runs already sees
    // the new one as open.
    openList_ = c ? c->weak_from_this() : std::weak_ptr<DisplayObject>{};
    if (old && old.get() != c) static_cast<ComboBox*>(old.get())->close();
}

// The unchecked cast relies on setOpenList being the one place that stores an object here, and it
// takes a ComboBox.
ComboBox* Input::openList() const { return static_cast<ComboBox*>(openList_.lock().get()); }

// ---- keyboard and focus ------------------------------------------------

TextField* Input::focus() const { return static_cast<TextField*>(focus_.lock().get()); }

void Input::setFocus(TextField* f)
{
    auto old = focus_.lock();
    // Focusing the same field again sends no events and leaves the soft keyboard as it was.
    if (old.get() == f) return;
    focus_ = f ? f->weak_from_this() : std::weak_ptr<DisplayObject>{};
    softKeyboard_ = false;
    if (old) {
        Event e{Ev::FocusOut, old.get(), old.get(), pointer_};
        old->dispatch(e);
    }
    // Locked afresh because a FocusOut handler may have moved the focus; FocusIn goes to whichever
    // field holds it now.
    if (auto keep = focus_.lock()) {
        Event e{Ev::FocusIn, keep.get(), keep.get(), pointer_};
        keep->dispatch(e);
        Event k{Ev::SoftKeyboard, keep.get(), keep.get(), pointer_};
        keep->dispatch(k);
        // Decided after the event, since a SoftKeyboard handler can prevent it.
        softKeyboard_ = !f->keepsSoftKeyboardClosed() && !k.defaultPrevented;
    }
    StageLink::touch();
}

bool Input::typeText(std::string_view utf8)
{
    auto f = focus_.lock();
    auto* field = static_cast<TextField*>(f.get());
    if (!field || !field->editable()) return false;
    std::string before = field->text();
    field->type(toUtf32(utf8));
    // Change is sent only for a real difference, but the call returns true even when the field
    // left its text as it was.
    if (field->text() != before) {
        Event e{Ev::Change, field, field, pointer_};
        field->dispatch(e);
    }
    return true;
}

void Input::moveFocusToNextField()
{
    std::vector<TextField*> fields;
    auto collect = [&](auto& self, DisplayObject* o) -> void {
        if (!o->visible()) return;
        if (auto* t = dynamic_cast<TextField*>(o); t && t->editable()) fields.push_back(t);
        for (auto& c : o->children()) self(self, c.get());
    };
    // Fields are gathered depth first, parents before children, and a hidden object hides its
    // whole subtree from Tab.
    collect(collect, &stage_);
    if (fields.empty()) return;
    auto it = std::find(fields.begin(), fields.end(), focus());
    // From the last field, or with no listed field focused, it wraps to the first: A, B, C goes
    // from C to A.
    setFocus(it == fields.end() || it + 1 == fields.end() ? fields.front() : *(it + 1));
}

void Input::keyPress(Key k)
{
    // Indexed by the Key value, so the order must match that enum.
    static const char* names[] = {"Backspace", "Delete", "Enter", "Tab", "Escape", "Left", "Right", "Home", "End"};
    if (k == Key::Tab) {
        moveFocusToNextField();
    } else if (k == Key::Escape) {
        if (auto* l = openList()) l->close();
    }
    // Read after Tab has moved the focus, so KeyDown for Tab goes to the newly focused field.
    auto f = focus_.lock();
    auto* field = static_cast<TextField*>(f.get());
    if (field && field->editable() && k != Key::Tab) {
        std::string before = field->text();
        field->key(int(k));
        if (field->text() != before) {
            Event e{Ev::Change, field, field, pointer_};
            field->dispatch(e);
        }
    }
    // With no field the target is the stage; ancestry() leaves the stage out, so it hears the key
    // just once, from the dispatch at the end.
    DisplayObject* target = field ? static_cast<DisplayObject*>(field) : &stage_;
    for (auto& o : ancestry(target)) {
        Event e{Ev::KeyDown, target, o.get(), pointer_, names[int(k)]};
        o->dispatch(e);
    }
    Event e{Ev::KeyDown, target, &stage_, pointer_, names[int(k)]};
    stage_.dispatch(e);
}

}  // namespace rt
