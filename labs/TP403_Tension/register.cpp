#include "labs/labs.h"

namespace lab_modules {

void bindTP403(rt::ClassRegistry&) {}

}  // namespace lab_modules
