#include "labs/labs.h"

namespace lab_modules {

void bindTP310(rt::ClassRegistry&) {}

}  // namespace lab_modules
