#pragma once

#include "platform/core/module.h"

namespace kitfixture {

// Registers the stem "kitfixture": a small lab on the lab shell.
void registerModule(rt::ModuleRegistry& modules);

}  // namespace kitfixture
