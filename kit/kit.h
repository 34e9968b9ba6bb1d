#pragma once

#include "platform/core/library.h"

namespace kit {

// The classes of the shared widgets, which every module's artwork may place.
void registerClasses(rt::ClassRegistry& classes);

// The lab shell's widgets (bars, keypads) and the other shared widgets.
void registerShellClasses(rt::ClassRegistry& classes);
void registerWidgetClasses(rt::ClassRegistry& classes);

}  // namespace kit
