/*
 * Binds symbol names to the shell's widget classes. Bars and keypads have one class per family, so
 * each listed variant gets a factory that captures it by value and passes it to the constructor; a
 * new variant must join its list here.
 */
#include "kit/barre_navigation.h"
#include "kit/clavier_alpha.h"
#include "kit/clavier_num.h"
#include "kit/kit.h"
#include "kit/score.h"

namespace kit {

void registerShellClasses(rt::ClassRegistry& classes)
{
    classes.add<Score>("score");
    for (auto v : {VarianteBarre::Standard, VarianteBarre::TC311, VarianteBarre::TC406, VarianteBarre::TC509,
                   VarianteBarre::TP505})
        classes.add(BarreNavigation::symbole(v), [v] { return std::make_shared<BarreNavigation>(v); });
    for (auto v : {VarianteClavier::Standard, VarianteClavier::TC406, VarianteClavier::TP403})
        classes.add(ClavierNumVirtuel::symbole(v), [v] { return std::make_shared<ClavierNumVirtuel>(v); });
    classes.add<ClavierAlphaVirtuel>("clavierAlphaVirtuel");
}

}  // namespace kit
