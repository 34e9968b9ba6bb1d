#include "events.h"

#include <algorithm>

#include "stage.h"

namespace rt {

namespace {
std::uint64_t nextSeq = 1;
}

void EventTarget::on(Ev type, HandlerKey key, HandlerFn fn)
{
    if (has(type, key)) return;
    Attachment a{type, std::move(key), std::move(fn), Stage::activeModuleId(), nextSeq++};
    attachments_.push_back(std::move(a));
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
    std::vector<Attachment> snapshot;
    for (const auto& a : attachments_)
        if (a.type == e.type) snapshot.push_back(a);
    for (auto& a : snapshot) {
        if (!has(a.type, a.key)) continue;  // detached by an earlier handler of this event
        ModuleScope scope(a.module);
        a.fn(e);
    }
}

std::uint64_t EventTarget::lastSeq() { return nextSeq - 1; }

void EventTarget::removeModuleHandlers(int module)
{
    std::erase_if(attachments_, [&](const Attachment& a) { return a.module == module; });
}

}  // namespace rt
