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
  RotMx P;
  RotMx Q;
};

constexpr DirectionFamily FamilyOf(int dirCode) {
  switch (dirCode) {
    case '"':
    case '\'':
    case '=':
    case '\\':
    case '|':
      // Principal and face-diagonal directions come in threes under the
      // cyclic exchange of the axes.
      return {3, CyclicExchange, InvCyclicExchange};
    case '*':
      // The four body diagonals are carried into one another by the fourfold about c.
      return {4, FourFoldZ, InvFourFoldZ};
    case '.':
      return {1, IdentityRotMx, IdentityRotMx};
    default:
      return {0, IdentityRotMx, IdentityRotMx};
  }
}

// Rotations of order 3 and more come in two senses, the second the inverse of the first.
constexpr int SensesOf(int order) { return order > 2 ? 2 : 1; }

// Every proper rotation the table stands for: each row's rotation carried to
// each direction of its family, in both senses where there are two.
struct ClassifiedRotation {
  RotMx Proper;
  int Order;
  Vec3 AxisDirection;
  int IsInverse;
  int PrincipalAxis;
  int DirCode;
};

constexpr bool EveryRowNamesAFamily() {
  for (const RotationAxisRow& row : RotationAxisTable)
    if (row.Order != 0 && FamilyOf(row.DirCode).Count == 0) return false;
  return true;
}
static_assert(EveryRowNamesAFamily(), "a rotation table row has an unknown DirCode");

constexpr int ClassifiedCount() {
  int count = 0;
  for (const RotationAxisRow& row : RotationAxisTable)
    if (row.Order != 0) count += FamilyOf(row.DirCode).Count * SensesOf(row.Order);
  return count;
}

using ClassifiedRotations = std::array<ClassifiedRotation, ClassifiedCount()>;

// In the order of the rows, then of the directions, then of the senses: the
// order in which a search of the table meets them, so that the first match
// is the one a search would find.
constexpr ClassifiedRotations ClassifyTable() {
  ClassifiedRotations table{};
  std::size_t next = 0;
  for (const RotationAxisRow& row : RotationAxisTable) {
    if (row.Order == 0) break;
    const DirectionFamily family = FamilyOf(row.DirCode);
    RotMx M = row.Rotation;
    Vec3 direction = row.Direction;
    for (int i = 0; i < family.Count; ++i) {
      if (i > 0) {
        M = RotationProduct(RotationProduct(family.P, M), family.Q);
        direction = RotationTimesVector(family.P, direction, 0);
      }
      for (int s = 0; s < SensesOf(row.Order); ++s) {
        const int axis = family.Count == 3 ? "zxy"[i] : 'o';
        table[next++] = {s == 0 ? M : RotationAdjugate(M), row.Order, direction, s, axis,
                         row.DirCode};
      }
    }
  }
  return table;
}

constexpr ClassifiedRotations Classified = ClassifyTable();

// The rows of each order are consecutive in the table, and so are their rotations.
struct OrderRanges {
  std::array<int, 7> First;
  std::array<int, 7> Last;
};

constexpr OrderRanges RangesOfOrders() {
  OrderRanges ranges{};
  for (int k = static_cast<int>(Classified.size()) - 1; k >= 0; --k) {
    const std::size_t order = static_cast<std::size_t>(Classified[static_cast<std::size_t>(k)].Order);
    if (ranges.Last[order] == 0) ranges.Last[order] = k + 1;
    ranges.First[order] = k;
  }
  return ranges;
}

constexpr OrderRanges Ranges = RangesOfOrders();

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

int GetRotMxInfo(const RotMx& R, RotMxInfo* info, Status&) {
  const int type = RotationType(R);
  if (info != nullptr) info->Order = type;
  if (type == 0) return 0;

  const std::size_t order = static_cast<std::size_t>(std::abs(type));
  const RotMx proper = type > 0 ? R : NegatedRotation(R);
  for (int k = Ranges.First[order]; k < Ranges.Last[order]; ++k) {
    const ClassifiedRotation& known = Classified[static_cast<std::size_t>(k)];
    if (!SameRotation(known.Proper, proper)) continue;
    if (info != nullptr) {
      info->IsInverse = known.IsInverse;
      info->PrincipalAxis = known.PrincipalAxis;
      info->DirCode = known.DirCode;
      info->AxisDirection = known.AxisDirection;
    }
    return type;
  }
  return 0;
}

}  // namespace tolvex
