#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bench {

// Tick + full repaint of the busy stage grown to 500, 1 000, 2 000, 4 000 and 8 000 objects,
// each on a fresh stage, at each size: one table of medians, and each against the 1 000 row.
void measureSeries(const std::vector<std::pair<int, int>>& sizes, const std::string& drawingFile);

}  // namespace bench
