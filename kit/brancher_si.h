#pragma once

#include "platform/core/events.h"

namespace kit {

// Attaches the handler `m` of `self` to `cible` for `type` while `oui`, detaches it otherwise.
template <class C, class M>
void brancherSi(bool oui, rt::EventTarget& cible, rt::Ev type, C* self, M m)
{
    if (oui)
        cible.on(type, self, m);
    else
        cible.off(type, self, m);
}

}  // namespace kit
