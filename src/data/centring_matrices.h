// The fifteen centring matrices that take the coordinates of a centred cell to
// those of a smaller cell (rows 12 to 14: an F cell to an I cell).
#pragma once

#include <array>

#include "core/seitz.h"

namespace tolvex {

// TabCentringMx[row - 1] is row `row` (1..15) of the table.
extern const std::array<RotMx, 15> TabCentringMx;

// Which row a completed group gets, by its centring letter and unique axis.
// A UniqueAxis of AnyUniqueAxis fits every axis; the rhombohedral letters R, S
// and T fit only the axes listed for them.
constexpr int AnyUniqueAxis = -1;
struct CentringMxChoice {
  int LatticeCode;
  int UniqueAxis;
  int Row;  // 1..15
};
extern const std::array<CentringMxChoice, 15> TabCentringMxChoice;

}  // namespace tolvex
