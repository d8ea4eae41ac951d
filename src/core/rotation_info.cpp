// Classification of rotation parts: the order from determinant and trace, then
// axis, sense and direction family by looking the matrix up among the tabulated rotations.
#include "core/rotation_info.h"

#include "core/tabulated_rotations.h"

namespace tolvex {

int RotationType(const RotMx& R) {
  const int det = RotationDeterminant(R);
  if (det != 1 && det != -1) return 0;
  switch (RotationTrace(R)) {
    case 3:
      return 1;
    case 2:
      return 6;
    case 1:
      return det == 1 ? 4 : -2;
    case 0:
      return det == 1 ? 3 : -3;
    case -1:
      return det == 1 ? 2 : -4;
    case -2:
      return -6;
    case -3:
      return -1;
    default:
      return 0;
  }
}

int GetRotMxInfo(const RotMx& R, RotMxInfo* info, Status&) {
  const int type = RotationType(R);
  if (info != nullptr) info->Order = type;
  if (type == 0) return 0;
  const int id = TabulatedRotationId(R);
  if (id == NotTabulated) return 0;
  if (info != nullptr) *info = TabulatedRotations[static_cast<std::size_t>(id)].Info;
  return type;
}

}  // namespace tolvex
