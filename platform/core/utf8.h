#pragma once

#include <string>
#include <string_view>

namespace rt {

std::u32string toUtf32(std::string_view s);
std::string toUtf8(std::u32string_view s);

}  // namespace rt
