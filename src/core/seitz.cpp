// Exact integer arithmetic on Seitz matrices and changes of basis: products,
// determinants, adjugates and the reduction of translations into one cell.
#include "core/seitz.h"

namespace tolvex {

int RotationTrace(const RotMx& R) { return R[0] + R[4] + R[8]; }

int RotationDeterminant(const RotMx& R) {
  return R[0] * (R[4] * R[8] - R[5] * R[7]) - R[1] * (R[3] * R[8] - R[5] * R[6]) +
         R[2] * (R[3] * R[7] - R[4] * R[6]);
}

Vec3 RotationTimesVector(const RotMx& R, const Vec3& v, int modulus) {
  Vec3 result{};
  for (int i = 0; i < 3; ++i) {
    const int sum = R[3 * i] * v[0] + R[3 * i + 1] * v[1] + R[3 * i + 2] * v[2];
    result[i] = PositiveRemainder(sum, modulus);
  }
  return result;
}

RotMx RotationProduct(const RotMx& A, const RotMx& B) {
  RotMx result{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      int sum = 0;
      for (int k = 0; k < 3; ++k) sum += A[3 * i + k] * B[3 * k + j];
      result[3 * i + j] = sum;
    }
  return result;
}

void ConjugateRotation(RotMx& M, const RotMx& A, const RotMx& B) {
  M = RotationProduct(RotationProduct(A, M), B);
}

RotMx RotationAdjugate(const RotMx& R) {
  return {R[4] * R[8] - R[5] * R[7], R[2] * R[7] - R[1] * R[8], R[1] * R[5] - R[2] * R[4],
          R[5] * R[6] - R[3] * R[8], R[0] * R[8] - R[2] * R[6], R[2] * R[3] - R[0] * R[5],
          R[3] * R[7] - R[4] * R[6], R[1] * R[6] - R[0] * R[7], R[0] * R[4] - R[1] * R[3]};
}

RotMx NegatedRotation(const RotMx& R) {
  RotMx result{};
  for (int i = 0; i < 9; ++i) result[i] = -R[i];
  return result;
}

RTMx NegatedSeitzMx(const RTMx& S) {
  RTMx result{NegatedRotation(S.R), {}};
  for (int k = 0; k < 3; ++k) result.T[k] = PositiveRemainder(-S.T[k], STBF);
  return result;
}

RTMx RTMxProduct(const RTMx& A, const RTMx& B, int factor, int modulus) {
  RTMx result{};
  result.R = RotationProduct(A.R, B.R);
  const Vec3 turned = RotationTimesVector(A.R, B.T, 0);
  for (int i = 0; i < 3; ++i) result.T[i] = PositiveRemainder(turned[i] + factor * A.T[i], modulus);
  return result;
}

RTMx SeitzProduct(const RTMx& A, const RTMx& B) { return RTMxProduct(A, B, 1, STBF); }

}  // namespace tolvex
