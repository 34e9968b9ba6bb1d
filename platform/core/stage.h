#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "clock.h"
#include "damage.h"
#include "display_object.h"
#include "input.h"
#include "module_scope.h"
#include "module_tracker.h"
#include "services.h"
#include "stage_link.h"

namespace rt {

// The root of the display tree, holding the runtime around it: the clock (clock.h), pointer,
// keyboard, focus and drag (input.h), what modules made (module_tracker.h) and the damage
// (damage.h). It settles after every handler, tick and timer. One stage is current at a time.
class Stage : public DisplayObject, public StageLink {
public:
    static constexpr int kTickRate = Clock::kTickRate;
    static constexpr int kRefreshTicks = Clock::kRefreshTicks;
    using Damage = DamageLog::Damage;

    explicit Stage(Services services);
    ~Stage() override;

    static Stage* current() { return static_cast<Stage*>(StageLink::current()); }
    Stage* asStage() const override { return const_cast<Stage*>(this); }

    Damage takeDamage() { return damage_.take(); }
    std::uint64_t revision() const { return damage_.revision(); }
    void recordTouch() override { damage_.touch(); }
    void recordChange(DisplayObject& o) override { damage_.changing(o); }
    void recordHitsChange(DisplayObject& o) override { damage_.hitsChanging(o); }
    void recordStir() override { clock_.stir(); }

    Services& services() override { return services_; }

    // Clock and ticks.
    std::int64_t nowUs() const override { return clock_.nowUs(); }
    std::uint64_t tickCount() const override { return clock_.tickCount(); }
    static std::int64_t tickTimeUs(std::uint64_t n) { return Clock::tickTimeUs(n); }
    void tick();                // one frame tick, the clock moves to its time
    void advanceMs(double ms);  // runs the ticks that fall in it
    // Whether a tick now would change nothing: no tick handler, timer, playing clip or drag,
    // nothing moved under the pointer since the last hover test, and the refresh handlers
    // have seen the last input and change.
    bool restful() const { return clock_.restful() && input_.restful(); }
    // The next tick that can change anything unless input comes first (Clock::kNever at
    // rest); those before it change nothing and may be skipped. A drag, or a change under the
    // pointer that no running timer holds back, wakes the next one.
    std::uint64_t nextUsefulTick() const;
    // Counts ticks that would have changed nothing without running them: the clock moves on.
    void skipTicks(std::uint64_t n) { clock_.skipTicks(n); }
    std::uint64_t ticksRun() const { return clock_.ticksRun(); }
    void registerTicker(DisplayObject* o) override { clock_.registerTicker(o); }
    void registerTimer(const std::shared_ptr<Timer>& t) override { clock_.registerTimer(t); }
    void timerStopped(const Timer& t) override { clock_.timerStopped(t); }
    bool timerRunning() const { return clock_.timerRunning(); }

    // Pointer, in stage coordinates.
    void pointerMove(Point p);
    void pointerDown(Point p);
    void pointerUp(Point p);
    void pointerLeave();  // off the window: nothing is under the pointer until it comes back
    Point pointer() const { return input_.pointer(); }
    DisplayObject* objectUnderPointer() const { return input_.objectUnderPointer(); }
    bool wantsHandCursor() const { return input_.wantsHandCursor(); }
    void setPointerHidden(bool hidden) { input_.setPointerHidden(hidden); }
    bool pointerHidden() const { return input_.pointerHidden(); }
    // Hit testing: the object that takes an event at p.
    DisplayObject* hitTarget(Point p) const { return input_.hitTarget(p); }

    // Keyboard, into the focused field.
    void typeText(std::string_view utf8);
    void keyPress(Key k);
    TextField* focus() const { return input_.focus(); }
    void setFocus(TextField* f) { input_.setFocus(f); }  // the field that has it already gets no second focus-in
    // Whether the focused field may open the system's on-screen keyboard.
    bool softKeyboardWanted() const { return input_.softKeyboardWanted(); }

    // Drag, driven by DisplayObject::startDrag.
    void beginDrag(DisplayObject* o, bool lockCentre, std::optional<Rect> bounds) override
    {
        input_.beginDrag(o, lockCentre, bounds);
    }
    void endDrag(DisplayObject* o) override { input_.endDrag(o); }
    DisplayObject* dragged() const override { return input_.dragged(); }
    void setOpenList(ComboBox* c) override { input_.setOpenList(c); }
    ComboBox* openList() const override { return input_.openList(); }

    // Bookkeeping for what a module started.
    void trackAttachment(EventTarget* t, std::weak_ptr<const void> life) override
    {
        modules_.trackAttachment(t, std::move(life));
    }
    std::size_t trackedCount() const { return modules_.trackedCount(); }
    int playSound(const std::string& file, int loops, DisplayObject* owner = nullptr) override
    {
        return modules_.playSound(file, loops, owner);
    }
    int newModuleId() { return modules_.newModuleId(); }
    void unloadModule(int module);

    // After a handler, a tick or a timer: leave/enter for what moved under the pointer,
    // and the end of a drag whose object went away.
    void settle();

private:
    Services services_;
    DamageLog damage_{*this};
    Clock clock_{*this};
    Input input_{*this, damage_, services_};
    ModuleTracker modules_{*this, services_};
    Stage* previous_ = nullptr;
};

}  // namespace rt
