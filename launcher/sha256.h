#pragma once

#include <array>
#include <string_view>

namespace launcher {

// The SHA-256 digest of `data`: only the older password records need it, and a
// cryptography library would cost every start its loading.
std::array<unsigned char, 32> sha256(std::string_view data);

}  // namespace launcher
