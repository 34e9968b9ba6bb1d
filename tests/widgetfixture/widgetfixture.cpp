/*
 * Adds one module, with its assets under TESTS_DIR, whose callback registers BancWidgets under its
 * own class name.
 */
#include "widgetfixture.h"

#include "banc_widgets.h"

namespace widgetfixture {

void registerModule(rt::ModuleRegistry& modules)
{
    modules.add({"widgetfixture", "widgetfixture", TESTS_DIR "/widgetfixture/assets", [](rt::ClassRegistry& classes) {
                     classes.add<BancWidgets>("BancWidgets");
                 }});
}

}  // namespace widgetfixture
