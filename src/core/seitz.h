// Seitz matrices and the exact integer arithmetic on them: a rotation part of
// nine integers row by row and a translation part over a fixed base factor.
#pragma once

#include <array>

namespace tolvex {

using RotMx = std::array<int, 9>;  // rows R[0..2], R[3..5], R[6..8]
using Vec3 = std::array<int, 3>;

// A symmetry operation x -> R x + T, or a change of basis. The base factors
// are not carried: 1 and STBF for Seitz matrices, 12 and 72 for a change of
// basis, 144 and 864 for the product of two changes of basis.
struct RTMx {
  RotMx R;
  Vec3 T;
};

constexpr int STBF = 12;  // Seitz translations are held in twelfths

constexpr RotMx IdentityRotMx = {1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr RotMx InversionRotMx = {-1, 0, 0, 0, -1, 0, 0, 0, -1};

// value mod modulus in 0..modulus-1; a modulus of 0 or less leaves it unchanged.
constexpr int PositiveRemainder(int value, int modulus) {
  if (modulus <= 0) return value;
  // Twelfths are by far the most frequent modulus: a division by a constant.
  const int remainder = modulus == STBF ? value % STBF : value % modulus;
  return remainder < 0 ? remainder + modulus : remainder;
}
// Whether two rotation parts are equal, entry by entry: the test the closure
// and the origin fixing ask most often, mostly of rotations that differ early.
constexpr bool SameRotation(const RotMx& A, const RotMx& B) {
  for (int i = 0; i < 9; ++i)
    if (A[i] != B[i]) return false;
  return true;
}
int RotationTrace(const RotMx& R);
int RotationDeterminant(const RotMx& R);
// The order of the proper part (R times det, its determinant of +1 or -1)
// when some power of it is the identity: 1, 2, 3, 4 or 6; 0 when none is.
// The entries must be small enough for the square of R in int.
int ProperPartOrder(const RotMx& R, int det);
// R v, each component reduced with PositiveRemainder when modulus > 0. Inline,
// like the products below: they are the inner loops of the closure and of the
// changes of basis, where the moduli are constants the compiler divides by.
constexpr Vec3 RotationTimesVector(const RotMx& R, const Vec3& v, int modulus) {
  Vec3 result{};
  for (int i = 0; i < 3; ++i) {
    const int sum = R[3 * i] * v[0] + R[3 * i + 1] * v[1] + R[3 * i + 2] * v[2];
    result[i] = PositiveRemainder(sum, modulus);
  }
  return result;
}

constexpr RotMx RotationProduct(const RotMx& A, const RotMx& B) {
  RotMx result{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      int sum = 0;
      for (int k = 0; k < 3; ++k) sum += A[3 * i + k] * B[3 * k + j];
      result[3 * i + j] = sum;
    }
  return result;
}

// M becomes A M B.
void ConjugateRotation(RotMx& M, const RotMx& A, const RotMx& B);
// The transposed cofactor matrix; the inverse when the determinant is +1.
constexpr RotMx RotationAdjugate(const RotMx& R) {
  return {R[4] * R[8] - R[5] * R[7], R[2] * R[7] - R[1] * R[8], R[1] * R[5] - R[2] * R[4],
          R[5] * R[6] - R[3] * R[8], R[0] * R[8] - R[2] * R[6], R[2] * R[3] - R[0] * R[5],
          R[3] * R[7] - R[4] * R[6], R[1] * R[6] - R[0] * R[7], R[0] * R[4] - R[1] * R[3]};
}
constexpr RotMx NegatedRotation(const RotMx& R) {
  RotMx result{};
  for (int i = 0; i < 9; ++i) result[i] = -R[i];
  return result;
}
// The inversion at the origin times S: (-R, -T), the translation reduced into 0..11.
RTMx NegatedSeitzMx(const RTMx& S);
// R = A.R B.R, T = A.R B.T + factor A.T, T reduced when modulus > 0.
inline RTMx RTMxProduct(const RTMx& A, const RTMx& B, int factor, int modulus) {
  RTMx result{};
  result.R = RotationProduct(A.R, B.R);
  const Vec3 turned = RotationTimesVector(A.R, B.T, 0);
  for (int i = 0; i < 3; ++i) result.T[i] = PositiveRemainder(turned[i] + factor * A.T[i], modulus);
  return result;
}

// B first, then A; the translation is reduced into 0..11.
inline RTMx SeitzProduct(const RTMx& A, const RTMx& B) { return RTMxProduct(A, B, 1, STBF); }
// The translation part of SeitzProduct(A, B) alone: A.R B.T + A.T reduced into 0..11.
inline Vec3 SeitzProductTranslation(const RTMx& A, const RTMx& B) {
  const Vec3 turned = RotationTimesVector(A.R, B.T, 0);
  Vec3 result{};
  for (int i = 0; i < 3; ++i) result[i] = PositiveRemainder(turned[i] + A.T[i], STBF);
  return result;
}

}  // namespace tolvex
