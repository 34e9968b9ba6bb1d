#include "labs/labs.h"

namespace lab_modules {

void bindTC404(rt::ClassRegistry&) {}

}  // namespace lab_modules
