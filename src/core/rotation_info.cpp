// Classification of rotation parts: the order from determinant and trace, then
// axis, sense and direction family by matching against the canonical rotations.
#include "core/rotation_info.h"

#include <cstdlib>

#include "core/rotation_axes.h"

namespace tolvex {

namespace {

// A direction family: how many equivalent directions a table row stands for
// and the pair (P, Q) for which P M Q is the rotation about the next one.
struct DirectionFamily {
  int Count;  // 0 for a code that names no family
  const RotMx* P;
  const RotMx* Q;
};

DirectionFamily FamilyOf(int dirCode) {
  switch (dirCode) {
    case '"':
    case '\'':
    case '=':
    case '\\':
    case '|':
      // Principal and face-diagonal directions come in threes under the
      // cyclic exchange of the axes.
      return {3, &CyclicExchange, &InvCyclicExchange};
    case '*':
      // The four body diagonals are carried into one another by the fourfold about c.
      return {4, &FourFoldZ, &InvFourFoldZ};
    case '.':
      return {1, nullptr, nullptr};
    default:
      return {0, nullptr, nullptr};
  }
}

}  // namespace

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

int GetRotMxInfo(const RotMx& R, RotMxInfo* info, Status& status) {
  const int type = RotationType(R);
  if (info != nullptr) info->Order = type;
  if (type == 0) return 0;

  const int order = std::abs(type);
  const RotMx proper = type > 0 ? R : NegatedRotation(R);
  const int senses = order > 2 ? 2 : 1;

  for (const RotationAxisRow& row : RotationAxisRows()) {
    if (row.Order != order) continue;
    const DirectionFamily family = FamilyOf(row.DirCode);
    if (family.Count == 0) {
      RecordSgError(status, "Internal Error: Corrupt DirCode");
      return 0;
    }
    RotMx M = row.Rotation;
    Vec3 direction = row.Direction;
    for (int i = 0; i < family.Count; ++i) {
      if (i > 0) {
        ConjugateRotation(M, *family.P, *family.Q);
        direction = RotationTimesVector(*family.P, direction, 0);
      }
      for (int s = 0; s < senses; ++s) {
        const RotMx candidate = s == 0 ? M : RotationAdjugate(M);
        if (candidate != proper) continue;
        if (info != nullptr) {
          info->IsInverse = s;
          info->PrincipalAxis = family.Count == 3 ? "zxy"[i] : 'o';
          info->DirCode = row.DirCode;
          info->AxisDirection = direction;
        }
        return type;
      }
    }
  }
  return 0;
}

}  // namespace tolvex
