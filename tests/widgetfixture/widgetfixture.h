#pragma once

#include "platform/core/module.h"

namespace widgetfixture {

// Registers the stem "widgetfixture": screens that place each shared widget.
void registerModule(rt::ModuleRegistry& modules);

}  // namespace widgetfixture
