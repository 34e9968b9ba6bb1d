#include "labs/labs.h"

namespace lab_modules {

void bindTP305(rt::ClassRegistry&) {}

}  // namespace lab_modules
