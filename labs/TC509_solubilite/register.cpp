#include "labs/labs.h"

namespace lab_modules {

void bindTC509(rt::ClassRegistry&) {}

}  // namespace lab_modules
