#pragma once

#include <string>

#include "platform/core/clip.h"
#include "platform/core/members.h"

namespace kit {

// Widgets reach the clip that holds them only through the members it exposes:
// the nearest ancestor that exposes `member` (the lab's main clip for `etape`, `ctrl1`, ...).
rt::DisplayObject* detenteurDe(rt::DisplayObject* from, const std::string& member);

// Writes the member on that holder; false (and nothing written) when no holder exposes it.
bool ecrireChezDetenteur(rt::DisplayObject* from, const std::string& member, const rt::Value& v);

// The nearest ancestor clip of `from` (its parent clip first).
rt::Clip* clipParent(rt::DisplayObject* from);

}  // namespace kit
