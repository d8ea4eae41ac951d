// The fifteen centring matrices that take the coordinates of a centred cell to
// those of a smaller cell (rows 12 to 14: an F cell to an I cell).
#pragma once

#include <array>

#include "symmetry/seitz.h"

namespace tolvex {

// TabCentringMx[row - 1] is row `row` (1..15) of the table.
extern const std::array<RotMx, 15> TabCentringMx;

}  // namespace tolvex
