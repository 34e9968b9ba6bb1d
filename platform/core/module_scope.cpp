/*
 * Holds the active module in one global that a scope sets and its end restores, so scopes nest.
 */
#include "module_scope.h"

namespace rt {

namespace {
int gActiveModule = 0;
}

ModuleScope::ModuleScope(int module) : previous_(gActiveModule) { gActiveModule = module; }
ModuleScope::~ModuleScope() { gActiveModule = previous_; }
int ModuleScope::active() { return gActiveModule; }

}  // namespace rt
