// Classification of a rotation part by order, axis direction, sense and the
// family of equivalent directions, against the canonical rotation table.
#pragma once

#include "core/seitz.h"
#include "core/status.h"

namespace tolvex {

struct RotMxInfo {
  Vec3 AxisDirection;  // (0,0,0) for the identity and the inversion
  int Order;           // 1,2,3,4,6; -1,-2,-3,-4,-6 improper; 0 not crystallographic
  int IsInverse;       // 1 when the proper part is the opposite sense of the table's
  int PrincipalAxis;   // 'x', 'y', 'z' or 'o'
  int DirCode;         // '.', '=', '"', '\'', '|', '\\', '*'
};

// The signed rotation type from determinant and trace, 0 when impossible.
int RotationType(const RotMx& R);

// Fills info (when given) and returns the Order, or 0 when the matrix matches
// no tabulated rotation. Records no message: that every row of the rotation
// table names a direction family is checked when the program is compiled.
int GetRotMxInfo(const RotMx& R, RotMxInfo* info, Status& status);

}  // namespace tolvex
