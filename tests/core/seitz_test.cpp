// Exact arithmetic on Seitz matrices: remainders, products in the right order,
// reduction of translations and the adjugate as the inverse rotation.
#include "core/seitz.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvex {
namespace {

// Checks the integer arithmetic on rotations and translations against results worked out by hand.
// Matrices are nine integers in row order, and the rotations defined here are shared by several
// tests. The scalar helpers come first, then products, conjugation and inverses of rotations, and
// last the products that also carry a translation. Where a modulus is passed, 0 means the result
// is left unreduced.
const RotMx TwoFoldZ = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
const RotMx FourFold = {0, -1, 0, 1, 0, 0, 0, 0, 1};
const RotMx FourFoldInverse = {0, 1, 0, -1, 0, 0, 0, 0, 1};

// The % operator of C++ keeps the sign of the value, so -13 % 12 is -1 and needs 12 added to give
// 11, while -12 must give 0 and not 12. A zero or negative modulus returns the value untouched.
TEST(PositiveRemainder, LandsInZeroToModulusOrLeavesValue) {
  struct Case {
    int Value;
    int Modulus;
    int Expected;
  };
  const std::vector<Case> cases = {
      {-1, 12, 11}, {12, 12, 0}, {-12, 12, 0}, {25, 12, 1}, {0, 12, 0},
      {-13, 12, 11}, {-5, 0, -5}, {7, -3, 7},  {-865, 864, 863},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Value << " mod " << c.Modulus);
    EXPECT_EQ(PositiveRemainder(c.Value, c.Modulus), c.Expected);
  }
}

TEST(RotationScalars, TraceAndDeterminant) {
  struct Case {
    RotMx R;
    int Trace;
    int Determinant;
  };
  const std::vector<Case> cases = {
      {IdentityRotMx, 3, 1},
      {TwoFoldZ, -1, 1},
      {{1, 0, 0, 0, 1, 0, 0, 0, -1}, 1, -1},
      {{1, -1, 0, 1, 0, 0, 0, 0, 1}, 2, 1},
      {{2, 0, 0, 0, 1, 0, 0, 0, 1}, 4, 2},
      {{0, 0, 1, 1, 0, 0, 0, 1, 0}, 0, 1},
      {{1, 2, 3, 4, 5, 6, 7, 8, 10}, 16, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "trace " << c.Trace);
    EXPECT_EQ(RotationTrace(c.R), c.Trace);
    EXPECT_EQ(RotationDeterminant(c.R), c.Determinant);
  }
}

TEST(RotationTimesVector, PlainWithoutModulusReducedWithIt) {
  const Vec3 v = {3, 5, 7};
  EXPECT_EQ(RotationTimesVector(FourFold, v, 0), (Vec3{-5, 3, 7}));
  // The first component, -5, is lifted by 12 to 7; 3 and 7 are already in range.
  EXPECT_EQ(RotationTimesVector(FourFold, v, 12), (Vec3{7, 3, 7}));
  EXPECT_EQ(RotationTimesVector(TwoFoldZ, Vec3{0, 0, 13}, 12), (Vec3{0, 0, 1}));
}

TEST(RotationProduct, RowTimesColumnAndNotCommutative) {
  const RotMx mirrorX = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
  // 4 then m_x is not m_x then 4.
  EXPECT_EQ(RotationProduct(FourFold, mirrorX), (RotMx{0, -1, 0, -1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(RotationProduct(mirrorX, FourFold), (RotMx{0, 1, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(RotationProduct(FourFold, FourFoldInverse), IdentityRotMx);
  EXPECT_EQ(RotationProduct(FourFold, FourFold), TwoFoldZ);
}

// Conjugation forms P M Q in place, with Q the inverse of P. P takes [0 0 1] to [1 0 0], so the
// twofold about z becomes the one about x.
TEST(ConjugateRotation, CyclicExchangeCarriesAxisZToX) {
  const RotMx P = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  const RotMx Q = {0, 1, 0, 0, 0, 1, 1, 0, 0};
  RotMx M = TwoFoldZ;
  ConjugateRotation(M, P, Q);
  EXPECT_EQ(M, (RotMx{1, 0, 0, 0, -1, 0, 0, 0, -1}));
  // Works on the result of the first call and moves the axis on from x to y.
  ConjugateRotation(M, P, Q);
  EXPECT_EQ(M, (RotMx{-1, 0, 0, 0, 1, 0, 0, 0, -1}));
}

TEST(RotationAdjugate, InverseOfProperRotations) {
  EXPECT_EQ(RotationAdjugate(IdentityRotMx), IdentityRotMx);
  EXPECT_EQ(RotationAdjugate(FourFold), FourFoldInverse);
  const RotMx sixFold = {1, -1, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(RotationProduct(sixFold, RotationAdjugate(sixFold)), IdentityRotMx);
  // For a general matrix the product is the determinant times the identity.
  const RotMx general = {1, 2, 3, 4, 5, 6, 7, 8, 10};
  EXPECT_EQ(RotationProduct(general, RotationAdjugate(general)),
            (RotMx{-3, 0, 0, 0, -3, 0, 0, 0, -3}));
}

TEST(NegatedRotation, FlipsEverySign) {
  EXPECT_EQ(NegatedRotation(IdentityRotMx), (RotMx{-1, 0, 0, 0, -1, 0, 0, 0, -1}));
  EXPECT_EQ(NegatedRotation(FourFold), (RotMx{0, 1, 0, -1, 0, 0, 0, 0, -1}));
}

TEST(SeitzProduct, AppliesRightOperandFirstAndReducesTranslation) {
  // The twofold leaves z unchanged, so the translations add up to 6 + 6 = 12, which reduces to 0.
  const RTMx screw = {TwoFoldZ, {0, 0, 6}};
  const RTMx square = SeitzProduct(screw, screw);
  EXPECT_EQ(square.R, IdentityRotMx);
  EXPECT_EQ(square.T, (Vec3{0, 0, 0}));

  const RTMx rotation = {FourFold, {0, 0, 0}};
  const RTMx shift = {IdentityRotMx, {3, 0, 0}};
  // Shift first, then rotate: the shift is turned with the fourfold.
  EXPECT_EQ(SeitzProduct(rotation, shift).T, (Vec3{0, 3, 0}));
  EXPECT_EQ(SeitzProduct(shift, rotation).T, (Vec3{3, 0, 0}));
  // The turn gives -3, 0, 9; reduction modulo 12 makes the first component 9.
  const RTMx negativeTurn = SeitzProduct(rotation, RTMx{IdentityRotMx, {0, 3, 9}});
  EXPECT_EQ(negativeTurn.T, (Vec3{9, 0, 9}));
}

TEST(RTMxProduct, ScalesLeftTranslationAndReducesOnlyWithModulus) {
  // Two changes of basis: rotations over 12, translations over 72.
  const RotMx twelve = {12, 0, 0, 0, 12, 0, 0, 0, 12};
  const RTMx A = {twelve, {36, 0, 0}};
  const RTMx B = {twelve, {-72, 6, 72}};
  // The left translation is multiplied by 12 to share the denominator 12 * 72 = 864 with the
  // rotated right one: x is 12 * -72 + 12 * 36 = -432.
  const RTMx unreduced = RTMxProduct(A, B, 12, 0);
  EXPECT_EQ(unreduced.R, (RotMx{144, 0, 0, 0, 144, 0, 0, 0, 144}));
  EXPECT_EQ(unreduced.T, (Vec3{-432, 72, 864}));
  // Modulo 864, a whole lattice step, -432 becomes 432 and 864 becomes 0. The modulus does not
  // touch the rotation part, which stays at 144.
  const RTMx reduced = RTMxProduct(A, B, 12, 864);
  EXPECT_EQ(reduced.R, unreduced.R);
  EXPECT_EQ(reduced.T, (Vec3{432, 72, 0}));
}

}  // namespace
}  // namespace tolvex
