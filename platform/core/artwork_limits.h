#pragma once

#include <cstdint>

namespace rt::detail {

// Teachers edit the artwork in any editor: these bound what one file may cost to load and
// paint, far above anything drawn for a lab.
constexpr int kMaxJsonDepth = 32;
constexpr int kMaxSvgDepth = 128;
constexpr std::uintmax_t kMaxJsonBytes = 4 * 1024 * 1024;
constexpr std::uintmax_t kMaxSvgBytes = 2 * 1024 * 1024;

// Placed values, in stage pixels and degrees.
constexpr double kMaxCoordinate = 100000;
constexpr double kMaxScale = 1000;
constexpr double kMaxRotation = 36000;
constexpr double kMaxFontSize = 1000;
constexpr double kMaxLineWidth = 1000;
constexpr int kMaxRows = 1000;
constexpr int kMaxFieldChars = 1000;

}  // namespace rt::detail
