#include "labs/labs.h"

namespace lab_modules {

void bindTP507(rt::ClassRegistry&) {}

}  // namespace lab_modules
