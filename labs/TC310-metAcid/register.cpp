#include "labs/labs.h"

namespace lab_modules {

void bindTC310(rt::ClassRegistry&) {}

}  // namespace lab_modules
