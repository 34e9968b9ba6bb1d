#pragma once

#include <cstddef>

#include "platform/core/events.h"

namespace tp403 {

// The number the widget of `e` carries at `place` of its instance name (`drag2`, `bt5`);
// 0 without a widget or when the number is not one of 1 to `dernier`.
unsigned numeroDeLaCible(const rt::Event& e, std::size_t place, unsigned dernier);

}  // namespace tp403
