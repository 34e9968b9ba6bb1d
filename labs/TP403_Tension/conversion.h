#pragma once

#include <string>

#include "kit/decimal.h"

namespace tp403 {

// The digit (0 to 9) of a value at its place 10^puissance, read on its exact decimal digits.
int chiffreA(const kit::Decimal& d, int puissance);

// The shortest decimal text of a value, in exponent form below one millionth and from 10^21
// up ("3.25e-7", "1.5e+21"), like every number the program writes, but without binary rounding.
std::string texteCourt(const kit::Decimal& d);

}  // namespace tp403
