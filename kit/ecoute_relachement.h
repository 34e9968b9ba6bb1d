#pragma once

#include "platform/core/events.h"
#include "platform/core/stage.h"

namespace kit {

// A stage-wide release handler that a widget attaches for the length of one drag.
// It is detached by the widget once it has done its work, and at the latest when the
// widget goes away, so a screen left in mid-drag leaves no handler on a dead object.
class EcouteRelachement {
public:
    EcouteRelachement() = default;
    EcouteRelachement(const EcouteRelachement&) = delete;
    EcouteRelachement& operator=(const EcouteRelachement&) = delete;
    ~EcouteRelachement() { detacher(); }

    template <class C>
    void attacher(C* self, void (C::*m)())
    {
        auto* s = rt::Stage::current();
        if (!s) return;
        stage_ = s;
        key_ = rt::HandlerKey::ofMember(self, m);
        s->on(rt::Ev::Release, key_, [self, m](rt::Event&) { (self->*m)(); });
    }
    void detacher();

private:
    rt::Stage* stage_ = nullptr;
    rt::HandlerKey key_;
};

}  // namespace kit
