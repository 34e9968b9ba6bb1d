#pragma once

#include <cstddef>
#include <cstdint>

namespace rt::detail {

// Teachers edit the artwork in any editor: these bound what one file may cost to load and
// paint, far above anything drawn for a lab.
constexpr int kMaxJsonDepth = 32;
constexpr int kMaxSvgDepth = 128;
constexpr std::uint64_t kMaxSvgElements = 100000;  // elements a drawing stands for, <use> expanded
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

// What one symbol may expand to when a lab opens: a file of a few lines could otherwise
// place a symbol that places the next twice, 26 times over.
constexpr std::uint64_t kMaxSymbolObjects = 100000;  // objects and shapes one instance builds, over all its frames
constexpr int kMaxSymbolDepth = 64;                  // symbols placed within symbols
constexpr std::size_t kMaxPlacements = 10000;        // placements of one symbol
constexpr std::size_t kMaxShapes = 10000;            // shapes of one drawing
constexpr int kMaxLoops = 1000;                      // repeats of a placed sound

// Sounds, decoded at load and kept while the program runs.
constexpr std::uintmax_t kMaxWavBytes = 8 * 1024 * 1024;
constexpr int kMaxSoundSeconds = 60;

}  // namespace rt::detail
