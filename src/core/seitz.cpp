// Exact integer arithmetic on Seitz matrices and changes of basis: products,
// determinants, adjugates and the reduction of translations into one cell.
#include "core/seitz.h"

namespace tolvex {

int RotationTrace(const RotMx& R) { return R[0] + R[4] + R[8]; }

int RotationDeterminant(const RotMx& R) {
  return R[0] * (R[4] * R[8] - R[5] * R[7]) - R[1] * (R[3] * R[8] - R[5] * R[6]) +
         R[2] * (R[3] * R[7] - R[4] * R[6]);
}

int ProperPartOrder(const RotMx& R, int det) {
  // The proper part P. The trace fixes the order only for a matrix of finite
  // order; a shear has the trace of the identity. For orders 1 and 2
  // (traces 3 and -1) P itself or its square must be the identity. For the
  // others the characteristic polynomial l^3 - t l^2 + s l - 1 decides, t
  // the trace and s the sum of the principal 2x2 minors: with s = t it is
  // (l - 1)(l^2 - (t - 1) l + 1), whose roots for t = 0, 1, 2 are 1 and a
  // pair of primitive third, fourth or sixth roots of unity, all distinct,
  // so that P is of that order; and a rotation of that order has
  // s = t = 1 + 2 cos(angle).
  RotMx P{};
  for (int k = 0; k < 9; ++k) P[k] = det * R[k];
  const int trace = RotationTrace(P);
  if (trace == 3) return SameRotation(P, IdentityRotMx) ? 1 : 0;
  if (trace == -1) return SameRotation(RotationProduct(P, P), IdentityRotMx) ? 2 : 0;
  if (trace < 0 || trace > 2) return 0;
  const int minors = (P[4] * P[8] - P[5] * P[7]) + (P[0] * P[8] - P[2] * P[6]) +
                     (P[0] * P[4] - P[1] * P[3]);
  static constexpr int OrderOfTrace[] = {3, 4, 6};
  return minors == trace ? OrderOfTrace[trace] : 0;
}

void ConjugateRotation(RotMx& M, const RotMx& A, const RotMx& B) {
  M = RotationProduct(RotationProduct(A, M), B);
}

RTMx NegatedSeitzMx(const RTMx& S) {
  RTMx result{NegatedRotation(S.R), {}};
  for (int k = 0; k < 3; ++k) result.T[k] = PositiveRemainder(-S.T[k], STBF);
  return result;
}

}  // namespace tolvex
