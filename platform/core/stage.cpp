#include "stage.h"

#include <algorithm>

#include "clip.h"
#include "combo_box.h"
#include "text_field.h"
#include "timer.h"
#include "utf8.h"

namespace rt {

namespace {
Stage* gCurrent = nullptr;
int gActiveModule = 0;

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
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Hit h = findTarget(it->get(), p, toStage);
        if (h.kind == Hit::None) continue;
        if (h.kind == Hit::Target && o->mouseChildren()) return h;
        // Content that does not take the pointer itself belongs to this object.
        if (o->mouseEnabled()) return {Hit::Target, o};
        if (h.kind == Hit::Target) continue;  // children closed off and the object transparent
    }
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
        if (!dynamic_cast<Stage*>(p))
            if (auto sp = p->weak_from_this().lock()) chain.push_back(sp);
    return chain;
}
}  // namespace

ModuleScope::ModuleScope(int module) : previous_(gActiveModule) { gActiveModule = module; }
ModuleScope::~ModuleScope() { gActiveModule = previous_; }

Stage::Stage(Services services) : services_(services), previous_(gCurrent)
{
    gCurrent = this;
    setName("stage");
}

Stage::~Stage()
{
    for (auto& [t, life] : tracked_) t->trackedBy_ = nullptr;
    tracked_.clear();
    removeAllHandlers();
    while (numChildren() > 0) removeChild(children().back().get());
    gCurrent = previous_;
}

Stage* Stage::current() { return gCurrent; }
int Stage::activeModuleId() { return gActiveModule; }


// ---- clock -------------------------------------------------------------

void Stage::tick()
{
    ++ticks_;
    nowUs_ = std::max(nowUs_, tickTimeUs(ticks_));
    const std::uint64_t before = revision_;
    const bool refresh = quietTicks_ < kRefreshTicks;
    const bool busy = ticking();
    serviceTimers();
    advancePlayheads(this);
    runTickHandlers(refresh);
    settle();
    if (busy || revision_ != before) quietTicks_ = 0;
    else if (quietTicks_ < kRefreshTicks) ++quietTicks_;
}

void Stage::stirred()
{
    if (Stage* s = current()) s->quietTicks_ = 0;
}

bool Stage::ticking() const
{
    if (playingClips_ > 0 || timerRunning()) return true;
    for (const auto& t : tickers_) {
        const DisplayObject* o = t.isStage ? this : t.obj.lock().get();
        if (o && o->hasAny(Ev::Tick)) return true;
    }
    return false;
}

bool Stage::restful() const
{
    if (quietTicks_ < kRefreshTicks || ticking() || !drag_.obj.expired()) return false;
    return hoverRevision_ == revision_ && hoverPointer_.x == pointer_.x && hoverPointer_.y == pointer_.y &&
           hoverInside_ == pointerInside_;
}

void Stage::skipTicks(std::uint64_t n)
{
    ticks_ += n;
    nowUs_ = std::max(nowUs_, tickTimeUs(ticks_));
}

void Stage::advanceMs(double ms)
{
    if (!(ms > 0)) return;
    std::int64_t target = nowUs_ + std::int64_t(ms * 1000 + 0.5);
    while (tickTimeUs(ticks_ + 1) <= target) tick();
    nowUs_ = std::max(nowUs_, target);
}

void Stage::serviceTimers()
{
    auto snapshot = timers_;
    for (auto& w : snapshot)
        if (auto t = w.lock(); t && t->running()) {
            ModuleScope scope(t->module());
            t->service(nowUs_);
        }
    std::erase_if(timers_, [](const std::weak_ptr<Timer>& w) {
        auto t = w.lock();
        return !t || !t->running();
    });
}

void Stage::advancePlayheads(DisplayObject* o)
{
    if (o->playingClips_ == 0) return;  // nothing below can move, nor run a script that would
    if (auto* c = dynamic_cast<Clip*>(o); c && c->isPlaying()) c->advance();
    auto kids = o->children();
    for (auto& k : kids)
        if (k->parent() == o) advancePlayheads(k.get());
}

void Stage::registerTicker(DisplayObject* o)
{
    bool self = o == this;
    for (auto& t : tickers_)
        if ((self && t.isStage) || (!self && t.obj.lock().get() == o)) return;
    tickers_.push_back({self ? std::weak_ptr<DisplayObject>{} : o->weak_from_this(), self});
}

void Stage::runTickHandlers(bool refresh)
{
    struct Due {
        std::uint64_t seq;
        std::shared_ptr<DisplayObject> keep;
        DisplayObject* obj;
        Attachment a;
    };
    const std::uint64_t before = EventTarget::lastSeq();
    std::vector<Due> due;
    std::erase_if(tickers_, [this](const Ticker& t) {
        DisplayObject* o = t.isStage ? this : t.obj.lock().get();
        return !o || !(o->hasAny(Ev::Tick) || o->hasAny(Ev::Refresh));
    });
    for (auto& t : tickers_) {
        auto keep = t.obj.lock();
        DisplayObject* o = t.isStage ? this : keep.get();
        for (const auto& a : o->attachments())
            if ((a.type == Ev::Tick || (refresh && a.type == Ev::Refresh)) && a.seq <= before)
                due.push_back({a.seq, keep, o, a});
    }
    std::sort(due.begin(), due.end(), [](const Due& x, const Due& y) { return x.seq < y.seq; });
    for (auto& d : due) {
        if (!d.obj->has(d.a.type, d.a.key)) continue;
        Event e{d.a.type, d.obj, d.obj, pointer_};
        d.a.run(e);
    }
}

bool Stage::timerRunning() const
{
    for (const auto& w : timers_)
        if (auto t = w.lock(); t && t->running()) return true;
    return false;
}

void Stage::registerTimer(const std::shared_ptr<Timer>& t)
{
    for (auto& w : timers_)
        if (w.lock() == t) return;
    timers_.push_back(t);
}

// ---- pointer -----------------------------------------------------------

DisplayObject* Stage::hitTarget(Point p) const
{
    auto* self = const_cast<Stage*>(this);
    if (auto* list = openList(); list && list->visible() && list->onStage()) {
        Point local = list->stageToLocal(p);
        if (list->listRect().contains(local)) return list;
    }
    Hit h = findTarget(self, p, Matrix{});
    return h.kind == Hit::Target ? h.obj : self;
}

void Stage::hitsChanging(DisplayObject& o)
{
    if (Stage* s = current(); s && o.stage() == s) ++s->revision_;
}

DisplayObject* Stage::objectUnderPointer() const
{
    return hover_.empty() ? nullptr : hover_.back().lock().get();
}

bool Stage::wantsHandCursor() const
{
    for (auto& w : hover_)
        if (auto o = w.lock(); o && o->handCursor()) return true;
    return false;
}

void Stage::dispatchBubbling(Ev type, DisplayObject* target)
{
    auto chain = ancestry(target);
    for (auto& o : chain) {
        Event e{type, target, o.get(), pointer_};
        o->dispatch(e);
    }
    // Stage-wide listeners hear every pointer event, wherever it happened.
    Event e{type, target, this, pointer_};
    dispatch(e);
}

void Stage::updateDragPosition()
{
    auto o = drag_.obj.lock();
    if (!o || !o->parent()) return;
    Point local = o->parent()->stageToLocal(pointer_);
    Point pos{local.x + drag_.offset.x, local.y + drag_.offset.y};
    if (drag_.bounds) {
        const Rect& b = *drag_.bounds;
        pos.x = std::clamp(pos.x, std::min(b.x, b.right()), std::max(b.x, b.right()));
        pos.y = std::clamp(pos.y, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
    }
    if (pos.x != o->x() || pos.y != o->y()) o->setPosition(pos.x, pos.y);
}

void Stage::pointerMove(Point p)
{
    quietTicks_ = 0;
    pointer_ = p;
    pointerInside_ = true;
    updateDragPosition();
    if (auto* list = openList()) {
        (void)list;
        touch();  // the hovered row follows the pointer
    }
    dispatchBubbling(Ev::Move, hitTarget(p));
    settle();
}

void Stage::pointerLeave()
{
    quietTicks_ = 0;
    pointerInside_ = false;
    settle();
}

void Stage::pointerDown(Point p)
{
    quietTicks_ = 0;
    if (p.x != pointer_.x || p.y != pointer_.y || !pointerInside_) pointerMove(p);
    DisplayObject* target = hitTarget(p);
    if (auto* list = openList(); list && target != list) list->close();
    pressTarget_ = target == this ? std::weak_ptr<DisplayObject>{} : target->weak_from_this();
    pressOnStage_ = target == this;
    if (auto* f = dynamic_cast<TextField*>(target); f && f->editable()) {
        setFocus(f);
        f->placeCaretAt(f->stageToLocal(p));
    }
    if (auto* sb = dynamic_cast<ScrollBar*>(target)) sb->pressAt(sb->stageToLocal(p));
    dispatchBubbling(Ev::Press, target);
    settle();
}

void Stage::pointerUp(Point p)
{
    quietTicks_ = 0;
    if (p.x != pointer_.x || p.y != pointer_.y || !pointerInside_) pointerMove(p);
    DisplayObject* target = hitTarget(p);
    auto pressed = pressTarget_.lock();
    bool sameAsPress = (pressed && pressed.get() == target) || (pressOnStage_ && target == this);
    pressTarget_.reset();
    pressOnStage_ = false;
    auto keep = target == this ? nullptr : target->weak_from_this().lock();
    if (auto dragged = drag_.obj.lock()) {
        // The dragged object holds the pointer: its drop rules run wherever the release lands,
        // even beside it (held back by its bounds) or over an object stacked above it.
        dispatchBubbling(Ev::Release, pressed && isWithin(pressed.get(), dragged.get()) ? pressed.get() : dragged.get());
        drag_ = {};
    } else {
        dispatchBubbling(Ev::Release, target);
    }
    if (sameAsPress && (target == this || keep)) {
        builtinRelease(target);
        dispatchBubbling(Ev::Click, target);
    }
    settle();
}

void Stage::builtinRelease(DisplayObject* target)
{
    auto* list = dynamic_cast<ComboBox*>(target);
    if (!list) return;
    if (!list->isOpen()) {
        list->open();
        return;
    }
    int row = list->rowAt(list->stageToLocal(pointer_));
    if (row >= 0) list->choose(row);
    else list->close();
}

bool Stage::updateHover()
{
    // What lies under the pointer changes only when the pointer or the tree does.
    if (hoverRevision_ == revision_ && hoverPointer_.x == pointer_.x && hoverPointer_.y == pointer_.y &&
        hoverInside_ == pointerInside_)
        return false;
    hoverRevision_ = revision_;
    hoverPointer_ = pointer_;
    hoverInside_ = pointerInside_;
    std::vector<std::shared_ptr<DisplayObject>> now;
    if (pointerInside_) {
        DisplayObject* t = hitTarget(pointer_);
        if (t != this) {
            now = ancestry(t);
            std::reverse(now.begin(), now.end());
        }
    }
    std::size_t common = 0;
    while (common < now.size() && common < hover_.size() && hover_[common].lock() == now[common]) ++common;
    if (common == now.size() && common == hover_.size()) return false;
    auto old = hover_;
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

void Stage::settle()
{
    for (int i = 0; i < 8 && updateHover(); ++i) {
    }
    if (auto o = drag_.obj.lock()) {
        bool shown = o->onStage();
        for (auto* p = o.get(); p && shown; p = p->parent()) shown = p->visible();
        if (!shown) drag_ = {};
    }
    if (auto f = focus_.lock(); f && !f->onStage()) focus_.reset();
    std::erase_if(sounds_, [this](const SoundRec& s) {
        auto o = s.owner.lock();
        if (!s.owned || (o && o->onStage())) return false;
        if (services_.sound) services_.sound->stop(s.id);
        return true;
    });
    if (auto* l = openList(); l && (!l->onStage() || !l->visible())) l->close();
}

void Stage::setPointerHidden(bool hidden)
{
    pointerHidden_ = hidden;
    pointerHiddenBy_ = hidden ? activeModuleId() : 0;
    if (services_.system) services_.system->setPointerHidden(hidden);
}

// ---- drag --------------------------------------------------------------

void Stage::beginDrag(DisplayObject* o, bool lockCentre, std::optional<Rect> bounds)
{
    if (!o || !o->parent()) return;
    Point local = o->parent()->stageToLocal(pointer_);
    Point offset = lockCentre ? Point{0, 0} : Point{o->x() - local.x, o->y() - local.y};
    drag_ = {o->weak_from_this(), offset, bounds};
    if (lockCentre || bounds) updateDragPosition();
}

void Stage::endDrag(DisplayObject* o)
{
    if (drag_.obj.lock().get() == o) drag_ = {};
}

DisplayObject* Stage::dragged() const { return drag_.obj.lock().get(); }

// ---- lists -------------------------------------------------------------

void Stage::setOpenList(ComboBox* c)
{
    auto old = openList_.lock();
    openList_ = c ? c->weak_from_this() : std::weak_ptr<DisplayObject>{};
    if (old && old.get() != c) static_cast<ComboBox*>(old.get())->close();
}

ComboBox* Stage::openList() const { return static_cast<ComboBox*>(openList_.lock().get()); }

// ---- keyboard and focus ------------------------------------------------

TextField* Stage::focus() const { return static_cast<TextField*>(focus_.lock().get()); }

void Stage::setFocus(TextField* f)
{
    auto old = focus_.lock();
    if (old.get() == f) return;
    focus_ = f ? f->weak_from_this() : std::weak_ptr<DisplayObject>{};
    softKeyboard_ = false;
    if (old) {
        Event e{Ev::FocusOut, old.get(), old.get(), pointer_};
        old->dispatch(e);
    }
    if (auto keep = focus_.lock()) {
        Event e{Ev::FocusIn, keep.get(), keep.get(), pointer_};
        keep->dispatch(e);
        Event k{Ev::SoftKeyboard, keep.get(), keep.get(), pointer_};
        keep->dispatch(k);
        softKeyboard_ = !f->keepsSoftKeyboardClosed() && !k.defaultPrevented;
    }
    touch();
}

void Stage::typeText(std::string_view utf8)
{
    quietTicks_ = 0;
    auto f = focus_.lock();
    auto* field = static_cast<TextField*>(f.get());
    if (!field || !field->editable()) return;
    std::string before = field->text();
    field->type(toUtf32(utf8));
    if (field->text() != before) {
        Event e{Ev::Change, field, field, pointer_};
        field->dispatch(e);
    }
    settle();
}

void Stage::moveFocusToNextField()
{
    std::vector<TextField*> fields;
    auto collect = [&](auto& self, DisplayObject* o) -> void {
        if (!o->visible()) return;
        if (auto* t = dynamic_cast<TextField*>(o); t && t->editable()) fields.push_back(t);
        for (auto& c : o->children()) self(self, c.get());
    };
    collect(collect, this);
    if (fields.empty()) return;
    auto it = std::find(fields.begin(), fields.end(), focus());
    setFocus(it == fields.end() || it + 1 == fields.end() ? fields.front() : *(it + 1));
}

void Stage::keyPress(Key k)
{
    quietTicks_ = 0;
    static const char* names[] = {"Backspace", "Delete", "Enter", "Tab", "Escape", "Left", "Right", "Home", "End"};
    if (k == Key::Tab) {
        moveFocusToNextField();
    } else if (k == Key::Escape) {
        if (auto* l = openList()) l->close();
    }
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
    DisplayObject* target = field ? static_cast<DisplayObject*>(field) : this;
    for (auto& o : ancestry(target)) {
        Event e{Ev::KeyDown, target, o.get(), pointer_, names[int(k)]};
        o->dispatch(e);
    }
    Event e{Ev::KeyDown, target, this, pointer_, names[int(k)]};
    dispatch(e);
    settle();
}

// ---- modules -----------------------------------------------------------

void Stage::trackAttachment(EventTarget* t, std::weak_ptr<const void> life)
{
    if (t == this || t->trackedBy_ == this) return;  // the stage's own handlers are always swept
    if (t->trackedBy_) t->trackedBy_->forget(t);
    t->trackedBy_ = this;
    tracked_[t] = std::move(life);
}

void Stage::forget(EventTarget* t)
{
    tracked_.erase(t);
    t->trackedBy_ = nullptr;
}

int Stage::playSound(const std::string& file, int loops, DisplayObject* owner)
{
    if (!services_.sound) return 0;
    int id = services_.sound->play(file, loops);
    // Finished sounds go once the list has doubled: a play costs the same however many came before.
    if (sounds_.size() >= soundsPruneAt_) {
        std::erase_if(sounds_, [this](const SoundRec& s) { return !services_.sound->isPlaying(s.id); });
        soundsPruneAt_ = std::max<std::size_t>(16, 2 * sounds_.size());
    }
    sounds_.push_back({id, activeModuleId(), owner ? owner->weak_from_this() : std::weak_ptr<DisplayObject>{},
                       owner != nullptr});
    return id;
}

void Stage::stopSound(int id)
{
    if (services_.sound) services_.sound->stop(id);
    std::erase_if(sounds_, [id](const SoundRec& s) { return s.id == id; });
}

void Stage::unloadModule(int module)
{
    if (module == 0) return;
    if (auto o = drag_.obj.lock(); o && o->module() == module) drag_ = {};
    if (auto f = focus_.lock(); f && f->module() == module) {
        focus_.reset();
        softKeyboard_ = false;
    }
    if (auto l = openList_.lock(); l && l->module() == module) openList_.reset();
    removeModuleHandlers(module);
    std::vector<std::pair<EventTarget*, std::shared_ptr<const void>>> live;
    for (auto& [t, life] : tracked_)
        if (auto l = life.lock()) live.emplace_back(t, std::move(l));
    for (auto& [t, keep] : live) {
        t->removeModuleHandlers(module);
        if (!t->hasModuleHandlers()) forget(t);
    }
    for (auto& w : timers_)
        if (auto t = w.lock(); t && t->module() == module) t->stop();
    for (auto& s : sounds_)
        if (s.module == module && services_.sound) services_.sound->stop(s.id);
    std::erase_if(sounds_, [module](const SoundRec& s) { return s.module == module; });
    if (pointerHidden_ && pointerHiddenBy_ == module) setPointerHidden(false);
    touch();
}

}  // namespace rt
