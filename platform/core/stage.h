#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "display_object.h"
#include "services.h"

namespace rt {

class TextField;
class ComboBox;
class Timer;

enum class Key { Backspace, Delete, Enter, Tab, Escape, Left, Right, Home, End };

// Runs code on behalf of a module, so that what it attaches or starts is known to be its own.
class ModuleScope {
public:
    explicit ModuleScope(int module);
    ~ModuleScope();
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;

private:
    int previous_;
};

// The root of the display tree and the runtime around it: the virtual clock, the
// frame tick, pointer and keyboard delivery, focus, the drag, timers and sounds.
// One stage is current at a time.
class Stage : public DisplayObject {
public:
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 600;
    static constexpr int kTickRate = 30;

    explicit Stage(Services services);
    ~Stage() override;

    static Stage* current();
    static int activeModuleId();
    static void touch();  // something visible changed, anywhere: the next paint is whole
    // Called before `o` changes what it shows: where it was and where it ends up get repainted.
    static void changing(DisplayObject& o);
    // Called before `o` changes which points take the pointer without changing what it shows.
    static void hitsChanging(DisplayObject& o);
    // Called when a lab's state moves on without the picture changing (a playhead stepped
    // onto a frame that looks the same): the refresh handlers keep running.
    static void stirred();

    // What changed since the last call, in stage coordinates.
    struct Damage {
        bool full = false;
        std::vector<Rect> rects;
        bool none() const { return !full && rects.empty(); }
    };
    Damage takeDamage();

    Services& services() { return services_; }

    // Clock and ticks.
    std::int64_t nowUs() const { return nowUs_; }
    std::uint64_t tickCount() const { return ticks_; }
    static std::int64_t tickTimeUs(std::uint64_t n) { return std::int64_t(n * 1000000ull / kTickRate); }
    void tick();                    // one frame tick, the clock moves to its time
    void advanceMs(double ms);      // runs the ticks that fall in it
    // Refresh handlers run this many ticks past the last input or change, so that a chain of
    // them (one writes what the next one shows) plays out before the clock may sleep.
    static constexpr int kRefreshTicks = 3;
    // Whether a tick now would change nothing: no tick handler, timer, playing clip or drag,
    // nothing moved under the pointer since the last hover test, and the refresh handlers
    // have seen the last input and change.
    bool restful() const;
    // Counts ticks that would have changed nothing without running them: the clock moves on.
    void skipTicks(std::uint64_t n);

    // Pointer, in stage coordinates.
    void pointerMove(Point p);
    void pointerDown(Point p);
    void pointerUp(Point p);
    void pointerLeave();  // off the window: nothing is under the pointer until it comes back
    Point pointer() const { return pointer_; }
    DisplayObject* objectUnderPointer() const;
    bool wantsHandCursor() const;
    void setPointerHidden(bool hidden);
    bool pointerHidden() const { return pointerHidden_; }

    // Keyboard, into the focused field.
    void typeText(std::string_view utf8);
    void keyPress(Key k);

    TextField* focus() const;
    void setFocus(TextField* f);  // the field that has it already gets no second focus-in
    // Whether the focused field may open the system's on-screen keyboard.
    bool softKeyboardWanted() const { return softKeyboard_; }

    // Hit testing: the object that takes an event at p.
    DisplayObject* hitTarget(Point p) const;

    // Drag, driven by DisplayObject::startDrag.
    void beginDrag(DisplayObject* o, bool lockCentre, std::optional<Rect> bounds);
    void endDrag(DisplayObject* o);
    DisplayObject* dragged() const;

    // Drop-down lists open one at a time.
    void setOpenList(ComboBox* c);
    ComboBox* openList() const;

    // Bookkeeping for what a module started.
    void registerTicker(DisplayObject* o);
    void registerTimer(const std::shared_ptr<Timer>& t);
    bool timerRunning() const;
    // A target that holds handlers of a module, until it goes or holds none.
    void trackAttachment(EventTarget* t, std::weak_ptr<const void> life);
    void forget(EventTarget* t);
    std::size_t trackedCount() const { return tracked_.size(); }
    // A sound stops with the module that started it, and with its clip when one is named.
    int playSound(const std::string& file, int loops, DisplayObject* owner = nullptr);
    void stopSound(int id);
    int newModuleId() { return ++lastModule_; }
    void unloadModule(int module);

    // After a handler, a tick or a timer: leave/enter for what moved under the pointer,
    // and the end of a drag whose object went away.
    void settle();

    std::uint64_t revision() const { return revision_; }

private:
    struct Ticker {
        std::weak_ptr<DisplayObject> obj;
        bool isStage = false;
    };
    struct SoundRec {
        int id;
        int module;
        std::weak_ptr<DisplayObject> owner;
        bool owned = false;
    };

    void dispatchBubbling(Ev type, DisplayObject* target);
    void runTickHandlers(bool refresh);
    bool ticking() const;  // a tick handler, a timer or a playing clip: every tick counts
    void advancePlayheads(DisplayObject* o);
    void serviceTimers();
    bool updateHover();
    void builtinRelease(DisplayObject* target);
    void moveFocusToNextField();
    void updateDragPosition();

    Services services_;
    std::int64_t nowUs_ = 0;
    std::uint64_t ticks_ = 0;
    int quietTicks_ = 0;  // ticks in a row that followed no input and changed nothing
    Point pointer_{-1, -1};
    bool pointerInside_ = false;
    // What the hover chain was last worked out from.
    std::uint64_t hoverRevision_ = 0;
    Point hoverPointer_{-1, -1};
    bool hoverInside_ = false;
    std::vector<std::weak_ptr<DisplayObject>> hover_;  // outermost first
    std::weak_ptr<DisplayObject> pressTarget_;
    bool pressOnStage_ = false;
    std::weak_ptr<DisplayObject> focus_;
    std::weak_ptr<DisplayObject> openList_;
    struct Drag {
        std::weak_ptr<DisplayObject> obj;
        Point offset;  // object position minus pointer, in parent coordinates
        std::optional<Rect> bounds;
    } drag_;
    std::vector<Ticker> tickers_;
    std::vector<std::weak_ptr<Timer>> timers_;
    std::unordered_map<EventTarget*, std::weak_ptr<const void>> tracked_;
    std::vector<SoundRec> sounds_;
    std::size_t soundsPruneAt_ = 16;
    bool softKeyboard_ = false;
    bool pointerHidden_ = false;
    int pointerHiddenBy_ = 0;
    int lastModule_ = 0;
    std::uint64_t revision_ = 1;
    bool damageFull_ = true;  // the first paint is whole
    std::vector<Rect> damaged_;
    std::vector<std::weak_ptr<DisplayObject>> changedObjects_;  // their bounds now are damage too
    std::uint64_t damageRound_ = 0;
    Stage* previous_ = nullptr;

    friend class DisplayObject;
};

}  // namespace rt
