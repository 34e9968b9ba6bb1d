#include "widgetfixture.h"

namespace widgetfixture {

void registerModule(rt::ModuleRegistry&) {}

}  // namespace widgetfixture
