// The canonical rotation matrices that classification and the Hall-symbol
// parser share, with the matrices that carry one direction of a family to the next.
#pragma once

#include <array>

#include "core/seitz.h"
#include "core/table_rows.h"

namespace tolvex {

struct RotationAxisRow {
  int Order;  // 1, 2, 3, 4, 6; 0 in the terminating row
  Vec3 Direction;
  int DirCode;
  RotMx Rotation;
};

// Twelve rows grouped by order, then a terminating row of order 0.
extern const std::array<RotationAxisRow, 13> RotationAxisTable;
// The twelve rotations.
TableRows<RotationAxisRow> RotationAxisRows();

// The cyclic exchange (x,y,z) -> (z,x,y) and its inverse: one turn carries an
// axis along z to x, two turns to y.
extern const RotMx CyclicExchange;
extern const RotMx InvCyclicExchange;
// The fourfold about z and its inverse, which carry one body diagonal to the next.
extern const RotMx FourFoldZ;
extern const RotMx InvFourFoldZ;

}  // namespace tolvex
