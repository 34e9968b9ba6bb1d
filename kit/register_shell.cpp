#include "kit.h"

namespace kit {

void registerShellClasses(rt::ClassRegistry&) {}

}  // namespace kit
