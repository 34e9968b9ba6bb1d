#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace launcher {

// SHA-256 of a byte string, enough for the salted password record.
std::array<std::uint8_t, 32> sha256(std::string_view data);
std::string sha256Hex(std::string_view data);  // lower-case hex, 64 digits

}  // namespace launcher
