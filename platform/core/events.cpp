/*
 * Keeps a list of handlers on each target and runs those that match an event. Attaching records
 * the active module and a number from one counter shared by all targets. Dispatching later enters
 * that module's scope around the call, and unloading a module removes handlers by the same number.
 */
#include "events.h"

#include <algorithm>

#include "module_scope.h"

namespace rt {

namespace {
// Starts at 1, so lastSeq() is 0 until something is attached.
std::uint64_t nextSeq = 1;
}

EventTarget::~EventTarget()
{
    if (trackedBy_) trackedBy_->forget(this);
}

void Attachment::run(Event& e) const
{
    std::shared_ptr<const void> alive;
    // The locked pointer lives until run returns, so a handler may drop the last other reference
    // to its owner. Unbound handlers skip the test.
    if (bound && !(alive = life.lock())) return;
    ModuleScope scope(module);
    fn(e);
}

void EventTarget::on(Ev type, HandlerKey key, BoundHandler h)
{
    if (has(type, key)) return;
    // A screen shown again and again attaches anew from new objects: what the old ones left goes.
    if (attachments_.size() >= pruneAt_) {
        std::erase_if(attachments_, [](const Attachment& a) { return a.ownerGone(); });
        // Doubling keeps sweeps rare: 10 survivors put the next one at 20 entries, 4 survivors at
        // 16.
        pruneAt_ = std::max<std::size_t>(16, 2 * attachments_.size());
    }
    attachments_.push_back({type, std::move(key), std::move(h.fn), ModuleScope::active(), nextSeq++,
                            std::move(h.life), h.bound});
    // Comes after the push, so an override already finds the new handler in the list.
    attached(type);
}

void EventTarget::off(Ev type, const HandlerKey& key)
{
    auto it = std::find_if(attachments_.begin(), attachments_.end(),
                           [&](const Attachment& a) { return a.type == type && a.key == key; });
    if (it != attachments_.end()) attachments_.erase(it);
}

bool EventTarget::has(Ev type, const HandlerKey& key) const
{
    return std::any_of(attachments_.begin(), attachments_.end(),
                       [&](const Attachment& a) { return a.type == type && a.key == key; });
}

bool EventTarget::hasAny(Ev type) const
{
    return std::any_of(attachments_.begin(), attachments_.end(), [&](const Attachment& a) { return a.type == type; });
}

void EventTarget::dispatch(Event& e)
{
    // Handlers may attach or detach while they run, which would invalidate iterators into
    // attachments_, so the loop works on copies.
    std::vector<Attachment> snapshot;
    for (const auto& a : attachments_)
        if (a.type == e.type) snapshot.push_back(a);
    for (auto& a : snapshot) {
        if (!has(a.type, a.key)) continue;  // detached by an earlier handler of this event
        a.run(e);
    }
}

std::uint64_t EventTarget::lastSeq() { return nextSeq - 1; }

void EventTarget::removeModuleHandlers(int module)
{
    std::erase_if(attachments_, [&](const Attachment& a) { return a.module == module; });
}

bool EventTarget::hasModuleHandlers() const
{
    return std::any_of(attachments_.begin(), attachments_.end(), [](const Attachment& a) { return a.module != 0; });
}

}  // namespace rt
