#include "labs/labs.h"

namespace lab_modules {

void bindTP505(rt::ClassRegistry&) {}

}  // namespace lab_modules
