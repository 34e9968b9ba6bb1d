#include "labs/labs.h"

namespace lab_modules {

void bindTC504(rt::ClassRegistry&) {}

}  // namespace lab_modules
