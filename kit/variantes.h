#pragma once

namespace kit {

// The kit's navigation bars and numeric keypads come in a few variants, chosen per lab.
enum class VarianteBarre { Standard, TC311, TC406, TC509, TP505 };
enum class VarianteClavier { Standard, TC406, TP403 };

}  // namespace kit
