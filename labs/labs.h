#pragma once

#include "platform/core/module.h"

namespace lab_modules {

// The twelve lab modules, by stem. A lab whose artwork is not there fails to load
// like a missing module: the host stays empty.
void registerModules(rt::ModuleRegistry& modules);

// Each built lab binds the classes its artwork links to.
void bindTC310(rt::ClassRegistry& classes);
void bindTP403(rt::ClassRegistry& classes);
void bindTC311(rt::ClassRegistry& classes);
void bindTC404(rt::ClassRegistry& classes);
void bindTP305(rt::ClassRegistry& classes);
void bindTP410(rt::ClassRegistry& classes);
void bindTC406(rt::ClassRegistry& classes);
void bindTC504(rt::ClassRegistry& classes);
void bindTC509(rt::ClassRegistry& classes);
void bindTP310(rt::ClassRegistry& classes);
void bindTP505(rt::ClassRegistry& classes);
void bindTP507(rt::ClassRegistry& classes);

}  // namespace lab_modules
