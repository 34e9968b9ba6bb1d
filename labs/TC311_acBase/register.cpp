#include "labs/labs.h"

namespace lab_modules {

void bindTC311(rt::ClassRegistry&) {}

}  // namespace lab_modules
