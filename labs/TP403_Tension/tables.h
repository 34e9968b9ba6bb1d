#pragma once

#include "lecture.h"

namespace tp403 {

// The reading table of each bench screen, by its TP number (2 to 9).
const TableLecture& tableDuTP(int tp);

}  // namespace tp403
