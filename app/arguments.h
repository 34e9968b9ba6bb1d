#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number written with digits only (no sign, no blanks), within 64 bits.
std::optional<std::uint64_t> readCount(std::string_view text);
