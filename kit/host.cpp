/*
 * Climbs the display tree from an object's parent, never the object itself, to the nearest
 * ancestor that exposes a member or is a clip; a null start finds nothing, and the setter then
 * returns false.
 */
#include "host.h"

namespace kit {

rt::DisplayObject* holderWith(rt::DisplayObject* from, const std::string& member)
{
    for (auto* p = from ? from->parent() : nullptr; p; p = p->parent())
        if (p->members().contains(member)) return p;
    return nullptr;
}

bool setHolderMember(rt::DisplayObject* from, const std::string& member, const rt::Value& v)
{
    auto* h = holderWith(from, member);
    return h && h->members().set(member, v);
}

rt::Clip* parentClip(rt::DisplayObject* from)
{
    for (auto* p = from ? from->parent() : nullptr; p; p = p->parent())
        if (auto* c = dynamic_cast<rt::Clip*>(p)) return c;
    return nullptr;
}

}  // namespace kit
