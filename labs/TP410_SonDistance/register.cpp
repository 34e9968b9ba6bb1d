#include "labs/labs.h"

namespace lab_modules {

void bindTP410(rt::ClassRegistry&) {}

}  // namespace lab_modules
