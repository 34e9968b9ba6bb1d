#include "labs/labs.h"

namespace lab_modules {

void bindTC406(rt::ClassRegistry&) {}

}  // namespace lab_modules
