/*
 * Fills one registry with the shell's classes, then the other widgets'.
 */
#include "kit.h"

namespace kit {

void registerClasses(rt::ClassRegistry& classes)
{
    registerShellClasses(classes);
    registerWidgetClasses(classes);
}

}  // namespace kit
