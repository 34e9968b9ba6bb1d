/*
 * Holds the shared registry and builds clips by name; an unknown name or an empty factory gives
 * null.
 */
#include "class_registry.h"

namespace rt {

ClassRegistry& ClassRegistry::global()
{
    static ClassRegistry registry;
    return registry;
}

std::shared_ptr<Clip> ClassRegistry::make(const std::string& name) const
{
    auto it = factories_.find(name);
    return it == factories_.end() || !it->second ? nullptr : it->second();
}

}  // namespace rt
