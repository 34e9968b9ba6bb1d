#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry.h"

namespace rt {

class DisplayObject;
class EventTarget;

// Keeps the targets that hold handlers of a module, to sweep them when it unloads.
class AttachmentTracker {
public:
    virtual void forget(EventTarget* t) = 0;

protected:
    ~AttachmentTracker() = default;
};

enum class Key { Backspace, Delete, Enter, Tab, Escape, Left, Right, Home, End };

enum class Ev {
    Press,
    Release,
    Click,
    Enter,
    Leave,
    Move,
    Tick,
    // A tick handler that only brings the picture in line with the lab's state: it runs on the
    // ticks that follow input, a timer, a playing clip, a tick handler or a change of the picture.
    Refresh,
    FocusIn,
    FocusOut,
    Change,
    Open,
    Close,
    KeyDown,
    SoftKeyboard,  // a field is about to open the system's on-screen keyboard
    TimerTick,
    TimerComplete,
};

struct Event {
    explicit Event(Ev t = Ev::Tick, DisplayObject* tg = nullptr, DisplayObject* current = nullptr, Point pos = {},
                   std::string k = {})
        : type(t), target(tg), currentTarget(current ? current : tg), stagePos(pos), key(std::move(k))
    {
    }
    Ev type = Ev::Tick;
    DisplayObject* target = nullptr;         // deepest object the event is about
    DisplayObject* currentTarget = nullptr;  // the object the handler was attached to
    Point stagePos;
    std::string key;  // KeyDown: "Backspace", "Enter", ...
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

using HandlerFn = std::function<void(Event&)>;

// A handler that belongs to an object: it does nothing once the object is gone, and is
// dropped with it.
struct BoundHandler {
    HandlerFn fn;
    std::weak_ptr<const void> life;
    bool bound = false;
};

// Identity of a handler, so that attaching twice merges and detaching finds it.
struct HandlerKey {
    const void* owner = nullptr;
    std::string id;
    bool operator==(const HandlerKey&) const = default;

    template <class C, class M>
    static HandlerKey ofMember(const C* self, M method)
    {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return {self, bytes};
    }
};

struct Attachment {
    Ev type;
    HandlerKey key;
    HandlerFn fn;
    int module = 0;  // the module that attached it; 0 for the launcher and the runtime
    std::uint64_t seq = 0;  // global attach order
    std::weak_ptr<const void> life;
    bool bound = false;

    bool ownerGone() const { return bound && life.expired(); }
    // Runs the handler in its module's scope, keeping its owner alive meanwhile; nothing once the owner is gone.
    void run(Event& e) const;
};

// Anything that carries handlers: display objects, the stage, timers.
class EventTarget {
public:
    EventTarget() = default;
    EventTarget(const EventTarget&) = delete;
    EventTarget& operator=(const EventTarget&) = delete;
    virtual ~EventTarget();

    // Attaching a handler already attached to the same event changes nothing.
    void on(Ev type, HandlerKey key, HandlerFn fn) { on(type, std::move(key), BoundHandler{std::move(fn), {}, false}); }
    void on(Ev type, HandlerKey key, BoundHandler h);
    void off(Ev type, const HandlerKey& key);
    bool has(Ev type, const HandlerKey& key) const;
    bool hasAny(Ev type) const;

    // A handler bound to an object does nothing once that object is gone, keeps it alive
    // while it runs, and is dropped after it.
    template <class C>
    void on(Ev type, C* self, void (C::*m)(Event&))
    {
        on(type, HandlerKey::ofMember(self, m), guarded(self, [self, m](Event& e) { (self->*m)(e); }));
    }
    template <class C>
    void on(Ev type, C* self, void (C::*m)())
    {
        on(type, HandlerKey::ofMember(self, m), guarded(self, [self, m](Event&) { (self->*m)(); }));
    }
    template <class C>
    void off(Ev type, C* self, void (C::*m)(Event&)) { off(type, HandlerKey::ofMember(self, m)); }
    template <class C>
    void off(Ev type, C* self, void (C::*m)()) { off(type, HandlerKey::ofMember(self, m)); }
    template <class C>
    bool has(Ev type, const C* self, void (C::*m)(Event&)) const { return has(type, HandlerKey::ofMember(self, m)); }
    template <class C>
    bool has(Ev type, const C* self, void (C::*m)()) const { return has(type, HandlerKey::ofMember(self, m)); }

    // Runs the handlers of `type` in attach order; handlers attached meanwhile wait for the next event.
    void dispatch(Event& e);

    void removeModuleHandlers(int module);
    bool hasModuleHandlers() const;
    // The attach order reached so far: a tick runs only what was attached before it began.
    static std::uint64_t lastSeq();
    void removeAllHandlers() { attachments_.clear(); }
    const std::vector<Attachment>& attachments() const { return attachments_; }

protected:
    virtual void attached(Ev) {}

    template <class C, class F>
    static BoundHandler guarded(C* self, F fn)
    {
        if constexpr (requires { self->weak_from_this(); }) {
            std::weak_ptr<const void> w = self->weak_from_this();
            if (!w.expired()) return {std::move(fn), std::move(w), true};
        }
        return {std::move(fn), {}, false};
    }

private:
    friend class ModuleTracker;

    std::vector<Attachment> attachments_;
    std::size_t pruneAt_ = 16;  // drop handlers of gone owners when the list reaches this size
    AttachmentTracker* trackedBy_ = nullptr;  // what sweeps this target's module handlers at unload
};

}  // namespace rt
