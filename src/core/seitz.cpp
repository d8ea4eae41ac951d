// Exact integer arithmetic on Seitz matrices and changes of basis: products,
// determinants, adjugates and the reduction of translations into one cell.
#include "core/seitz.h"

namespace tolvex {

int RotationTrace(const RotMx& R) { return R[0] + R[4] + R[8]; }

int RotationDeterminant(const RotMx& R) {
  return R[0] * (R[4] * R[8] - R[5] * R[7]) - R[1] * (R[3] * R[8] - R[5] * R[6]) +
         R[2] * (R[3] * R[7] - R[4] * R[6]);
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
