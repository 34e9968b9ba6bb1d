#pragma once

#include <memory>

#include "platform/core/display_object.h"
#include "platform/core/events.h"

namespace kit {

// Attaches a handler of the widget `self` to another object's event (one of its children, its
// timer). That object may outlive the widget for a moment, when the widget is removed in the
// middle of an event that still holds the child: the handler then does nothing. The key is the
// usual one, so detaching with off(type, self, method) finds it.
template <class C>
void attacherGarde(rt::EventTarget& cible, rt::Ev type, C* self, void (C::*m)())
{
    std::weak_ptr<rt::DisplayObject> vivant = self->weak_from_this();
    cible.on(type, rt::HandlerKey::ofMember(self, m), [vivant, self, m](rt::Event&) {
        if (auto garde = vivant.lock()) (self->*m)();
    });
}

template <class C>
void attacherGarde(rt::EventTarget& cible, rt::Ev type, C* self, void (C::*m)(rt::Event&))
{
    std::weak_ptr<rt::DisplayObject> vivant = self->weak_from_this();
    cible.on(type, rt::HandlerKey::ofMember(self, m), [vivant, self, m](rt::Event& e) {
        if (auto garde = vivant.lock()) (self->*m)(e);
    });
}

}  // namespace kit
