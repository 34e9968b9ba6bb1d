/*
 * Searches up the parent chain, starting above `from`, so an object that itself exposes the member
 * is not taken as its own holder; a null `from` finds nothing.
 */
#include "detenteur.h"

namespace kit {

rt::DisplayObject* detenteurDe(rt::DisplayObject* from, const std::string& member)
{
    for (auto* p = from ? from->parent() : nullptr; p; p = p->parent())
        if (p->members().contains(member)) return p;
    return nullptr;
}

bool ecrireChezDetenteur(rt::DisplayObject* from, const std::string& member, const rt::Value& v)
{
    auto* h = detenteurDe(from, member);
    return h && h->members().set(member, v);
}

rt::Clip* clipParent(rt::DisplayObject* from)
{
    for (auto* p = from ? from->parent() : nullptr; p; p = p->parent())
        if (auto* c = dynamic_cast<rt::Clip*>(p)) return c;
    return nullptr;
}

}  // namespace kit
