#include "kitfixture.h"

namespace kitfixture {

void registerModule(rt::ModuleRegistry&) {}

}  // namespace kitfixture
