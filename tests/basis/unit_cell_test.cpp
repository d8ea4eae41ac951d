// Unit-cell constants: completion of a typed cell from the crystal system, the
// validity checks, the exact right angle, and a cell carried through a change of basis.
#include "basis/unit_cell.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/group_names.h"

namespace tolvex {
namespace {

// Runs typed unit cells through the cell routines and compares the numbers that come out. In the
// table-driven test, TypedCell fills a cell, GroupOf and PairOf supply the group fields and the
// change of basis, TransformUnitCell completes the first cell in place and derives the second, and
// Printed turns both into text for comparison. The remaining tests call the trigonometric helpers,
// ReciprocalCell and RealMatrixProduct directly. Tests that build a cell for ReciprocalCell must
// set its two stale flags first, because TypedCell leaves them zero together with the sines and
// cosines.
constexpr double RadiansToDegrees = 57.29577951308232;
constexpr double RightAngle = 1.5707963267948966;

// A cell as the command line leaves it: the typed values in order, the angles
// among them turned into radians, the later fields zero.
UnitCell TypedCell(const std::array<double, 6>& values, int n) {
  UnitCell cell{};
  double* fields[6] = {&cell.a, &cell.b, &cell.c, &cell.alpha, &cell.beta, &cell.gamma};
  // Position alone decides the conversion, not meaning. The 60 typed for the rhombohedral case
  // sits at index 1, so it lands in b as plain 60 and harmonizing has to make radians of it; the
  // 100 of a four-value monoclinic cell lands in alpha, already in radians, and has to be moved to
  // the angle of the unique axis.
  for (int k = 0; k < n; ++k) *fields[k] = k < 3 ? values[k] : values[k] * DegreesToRadians;
  return cell;
}

// The cell as the driver prints it.
std::string Printed(const UnitCell& cell) {
  char text[160];
  // Six significant digits absorb the rounding of the trip through radians, so cells can be
  // compared as text: 10/sqrt(2) prints as 7.07107.
  std::snprintf(text, sizeof text, "%.6g %.6g %.6g %.6g %.6g %.6g", cell.a, cell.b, cell.c,
                cell.alpha * RadiansToDegrees, cell.beta * RadiansToDegrees,
                cell.gamma * RadiansToDegrees);
  return text;
}

// Fields not set here stay zero, so a case can depend on nothing in the group but the system and
// the two axis fields.
Tolvex GroupOf(int xtalSystem, int uniqueAxis, int dirCode) {
  Tolvex group{};
  group.XtalSystem = xtalSystem;
  group.UniqueAxis = uniqueAxis;
  group.UniqueAxisDirCode = dirCode;
  return group;
}

// The translation is zero because a shift of origin changes neither the lengths nor the angles of
// a cell.
RTMx PairOf(const RotMx& R) { return RTMx{R, {0, 0, 0}}; }

// Rotation elements are in twelfths, so 12 stands for one and 6 for a half.
const RotMx Identity12 = {12, 0, 0, 0, 12, 0, 0, 0, 12};

class UnitCellTest : public ::testing::Test {
 protected:
  Status status;
};

struct CellCase {
  const char* name;
  int xtalSystem;
  int uniqueAxis;
  int dirCode;
  int n;
  // Entries beyond n are not copied into the cell.
  std::array<double, 6> typed;
  // Rotation part of the inverse change, in twelfths; its columns are the new axes in terms of the
  // old. With 24 as the last element the new c is twice the old, so 4 becomes 8.
  RotMx invRotation;
  const char* cellA;  // after harmonizing; null when an error is expected
  const char* cellB;
  // Null means that the case must succeed, and then both expected cells must be given.
  const char* error;
};

TEST_F(UnitCellTest, HarmonizesAndTransformsTypedCells) {
  // Some numbers behind the cases: a length of -2 gives 2 in the second cell, since lengths come
  // back as roots of squared ones. Angles 10, 10 and 100 close no cell, because 100 exceeds 10 +
  // 10. 1e308 overflows as soon as it is squared. 1.3e154 squared is 1.69e308 and still fits, but
  // the square of a + c at 100 degrees is about 2.8e308, beyond the largest double of about
  // 1.8e308.
  const std::vector<CellCase> cases = {
      {"cubic from one value", XS_Cubic, 0, 0, 1, {10}, Identity12, "10 10 10 90 90 90",
       "10 10 10 90 90 90", nullptr},
      {"tetragonal c from the second value", XS_Tetragonal, 'z', '=', 2, {4, 7}, Identity12,
       "4 4 7 90 90 90", "4 4 7 90 90 90", nullptr},
      {"tetragonal along x", XS_Tetragonal, 'x', '=', 2, {4, 7}, Identity12, "4 7 7 90 90 90",
       "4 7 7 90 90 90", nullptr},
      {"hexagonal overrides b and the angles", XS_Hexagonal, 'z', '=', 6, {3, 4, 5, 80, 80, 80},
       Identity12, "3 3 5 90 90 120", "3 3 5 90 90 120", nullptr},
      {"trigonal on hexagonal axes", XS_Trigonal, 'z', '=', 2, {3, 5}, Identity12,
       "3 3 5 90 90 120", "3 3 5 90 90 120", nullptr},
      {"rhombohedral angle typed in degrees", XS_Trigonal, 'o', '*', 2, {6, 60}, Identity12,
       "6 6 6 60 60 60", "6 6 6 60 60 60", nullptr},
      {"monoclinic b with four values", XS_Monoclinic, 'y', '=', 4, {5, 6, 7, 100}, Identity12,
       "5 6 7 90 100 90", "5 6 7 90 100 90", nullptr},
      {"monoclinic c with four values", XS_Monoclinic, 'z', '=', 4, {5, 6, 7, 100}, Identity12,
       "5 6 7 90 90 100", "5 6 7 90 90 100", nullptr},
      {"monoclinic b keeps its own angle with six", XS_Monoclinic, 'y', '=', 6,
       {5, 6, 7, 95, 100, 105}, Identity12, "5 6 7 90 100 90", "5 6 7 90 100 90", nullptr},
      {"orthorhombic", XS_Orthorhombic, 0, 0, 3, {2, 3, 4}, Identity12, "2 3 4 90 90 90",
       "2 3 4 90 90 90", nullptr},
      // The primitive cell of a cubic F cell: vectors (0,1/2,1/2), (1/2,0,1/2),
      // (1/2,1/2,0), of length a/sqrt(2), at 60 degrees to each other.
      {"F cell to its primitive cell", XS_Cubic, 0, 0, 1, {10},
       RotMx{0, 6, 6, 6, 0, 6, 6, 6, 0}, "10 10 10 90 90 90", "7.07107 7.07107 7.07107 60 60 60",
       nullptr},
      // Doubling c through the inverse change of basis.
      {"doubled c axis", XS_Orthorhombic, 0, 0, 3, {2, 3, 4}, RotMx{12, 0, 0, 0, 12, 0, 0, 0, 24},
       "2 3 4 90 90 90", "2 3 8 90 90 90", nullptr},
      {"negative length", XS_Orthorhombic, 0, 0, 3, {-2, 3, 4}, Identity12, "-2 3 4 90 90 90",
       "2 3 4 90 90 90", nullptr},
      {"cubic with two values", XS_Cubic, 0, 0, 2, {10, 11}, Identity12, nullptr, nullptr,
       "Error: Illegal UnitCell or SpaceGroup"},
      {"triclinic needs six", XS_Triclinic, 0, 0, 3, {1, 2, 3}, Identity12, nullptr, nullptr,
       "Error: Illegal UnitCell or SpaceGroup"},
      {"monoclinic with three", XS_Monoclinic, 'y', '=', 3, {1, 2, 3}, Identity12, nullptr,
       nullptr, "Error: Illegal UnitCell or SpaceGroup"},
      {"flat triclinic cell", XS_Triclinic, 0, 0, 6, {1, 2, 3, 90, 90, 0}, Identity12, nullptr,
       nullptr, "Error: Illegal UnitCell"},
      {"impossible angles", XS_Triclinic, 0, 0, 6, {1, 1, 1, 10, 10, 100}, Identity12, nullptr,
       nullptr, "Error: Illegal UnitCell"},
      {"unknown crystal system", 0, 0, 0, 6, {1, 1, 1, 90, 90, 90}, Identity12, nullptr, nullptr,
       "Internal Error: HarmonizeSgLatCon()"},
      {"monoclinic without a unique axis", XS_Monoclinic, 'o', '=', 4, {1, 2, 3, 100},
       Identity12, nullptr, nullptr, "Internal Error: HarmonizeSgLatCon()"},
      {"count is tested before the axis", XS_Hexagonal, 0, '=', 3, {1, 2, 3}, Identity12,
       nullptr, nullptr, "Error: Illegal UnitCell or SpaceGroup"},
      // Values beyond double range: typed, in the metric, and in the metric carried over
      // (the inverse change of P21/c to P21/n doubles a + c).
      {"infinite length", XS_Monoclinic, 'y', '=', 4, {INFINITY, 6, 7, 100}, Identity12, nullptr,
       nullptr, "Error: Illegal UnitCell"},
      {"length that is no number", XS_Monoclinic, 'y', '=', 4, {NAN, 6, 7, 100}, Identity12,
       nullptr, nullptr, "Error: Illegal UnitCell"},
      {"metric beyond range", XS_Orthorhombic, 0, 0, 3, {1e308, 6, 7}, Identity12, nullptr, nullptr,
       "Error: Illegal UnitCell"},
      {"carried metric beyond range", XS_Monoclinic, 'y', '=', 4, {1.3e154, 6, 1.3e154, 100},
       RotMx{-12, 0, 12, 0, 12, 0, -12, 0, 0}, nullptr, nullptr, "Error: Illegal UnitCell"},
      {"zero column in the inverse", XS_Cubic, 0, 0, 1, {10}, RotMx{12, 0, 0, 0, 12, 0, 0, 0, 0},
       nullptr, nullptr, "InternalError: Corrupt InvCBMxR"},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A message left by an earlier error case would otherwise fail the empty-message check of the
    // next good one.
    status = Status{};
    UnitCell cellA = TypedCell(c.typed, c.n);
    UnitCell cellB{};
    const Tolvex group = GroupOf(c.xtalSystem, c.uniqueAxis, c.dirCode);
    const int result = TransformUnitCell(cellA, c.n, cellB, group, PairOf(c.invRotation), status);
    if (c.error != nullptr) {
      EXPECT_EQ(result, -1);
      ASSERT_TRUE(Failed(status));
      EXPECT_EQ(status.Message, c.error);
      // The expected cells are null here and must not reach the string comparisons below.
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(status.Message, "");
    EXPECT_EQ(Printed(cellA), c.cellA);
    EXPECT_EQ(Printed(cellB), c.cellB);
    // cellB starts with both flags zero, so the call itself has to raise them.
    EXPECT_TRUE(cellB.SinStale && cellB.CosStale);
  }
}

TEST(CellTrigonometry, AngleWithinOneMicroradianOfNinetyDegreesIsExact) {
  struct Case {
    double offset;
    bool exact;
  };
  // The offsets bracket the limit of 1e-6 radians closely on both sides of the right angle.
  const std::vector<Case> cases = {{0.0, true},    {0.9e-6, true},  {-0.9e-6, true},
                                   {1.1e-6, false}, {-1.1e-6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    const double angle = RightAngle + c.offset;
    if (c.exact) {
      // Exact equality matters: the plain sine at an offset of 0.9e-6 is about 1 - 4e-13, which a
      // double tells apart from 1.
      EXPECT_EQ(CellSin(angle), 1.0);
      EXPECT_EQ(CellCos(angle), 0.0);
    } else {
      EXPECT_EQ(CellSin(angle), std::sin(angle));
      EXPECT_EQ(CellCos(angle), std::cos(angle));
      EXPECT_NE(CellCos(angle), 0.0);
    }
  }
}

// A value that is not a number is no right angle: it must make the cell
// invalid instead of passing as 90 degrees.
TEST(CellTrigonometry, NotANumberIsNoRightAngle) {
  // Comparisons with a NaN are false, so a limit test written the wrong way round would let it
  // through as a right angle.
  const double nan = std::nan("");
  EXPECT_TRUE(std::isnan(CellSin(nan)));
  EXPECT_TRUE(std::isnan(CellCos(nan)));
  UnitCell cell = TypedCell({3, 4, 5, 90, 90, 90}, 6);
  cell.gamma = nan;
  // Raised so that the sines and cosines are taken from the angles, including the NaN just stored
  // in gamma.
  cell.SinStale = cell.CosStale = 1;
  EXPECT_EQ(ReciprocalCell(cell, nullptr), -1);
}

TEST(ReciprocalCell, OfAReciprocalCellIsTheCellAgain) {
  UnitCell cell = TypedCell({3, 4, 5, 80, 95, 110}, 6);
  cell.SinStale = cell.CosStale = 1;
  UnitCell reciprocal{};
  ASSERT_EQ(ReciprocalCell(cell, &reciprocal), 0);
  // The first call also fills in the volume of its input cell, which is what makes this product
  // available.
  EXPECT_DOUBLE_EQ(reciprocal.Volume * cell.Volume, 1.0);
  // The result carries current sines and cosines, so it can go into the second call without its
  // flags being raised.
  EXPECT_EQ(reciprocal.SinStale, 0);
  EXPECT_EQ(reciprocal.CosStale, 0);
  UnitCell back{};
  ASSERT_EQ(ReciprocalCell(reciprocal, &back), 0);
  EXPECT_NEAR(back.a, 3, 1e-12);
  EXPECT_NEAR(back.b, 4, 1e-12);
  EXPECT_NEAR(back.c, 5, 1e-12);
  EXPECT_NEAR(back.alpha, cell.alpha, 1e-12);
  EXPECT_NEAR(back.beta, cell.beta, 1e-12);
  EXPECT_NEAR(back.gamma, cell.gamma, 1e-12);
}

TEST(ReciprocalCell, OrthogonalCellHasInverseLengthsAndNoMessage) {
  Status status;
  UnitCell cell = TypedCell({2, 4, 5, 90, 90, 90}, 6);
  cell.SinStale = cell.CosStale = 1;
  UnitCell reciprocal{};
  ASSERT_EQ(ReciprocalCell(cell, &reciprocal), 0);
  // 2 * 4 * 5 = 40. Exact comparison works here because angles within the limit of 90 degrees give
  // a sine of exactly 1 and a cosine of exactly 0.
  EXPECT_EQ(cell.Volume, 40.0);
  EXPECT_EQ(reciprocal.a, 0.5);
  EXPECT_EQ(reciprocal.b, 0.25);
  EXPECT_EQ(reciprocal.c, 0.2);
  EXPECT_EQ(reciprocal.CosAlpha, 0.0);
  EXPECT_EQ(reciprocal.Volume, 1.0 / 40.0);

  // Without an output only the check is made; a failure records nothing.
  UnitCell flat = TypedCell({2, 4, 5, 90, 90, 0}, 6);
  // With gamma zero, a and b are parallel and the cell has no volume.
  flat.SinStale = flat.CosStale = 1;
  EXPECT_EQ(ReciprocalCell(flat, nullptr), -1);
  EXPECT_EQ(status.Message, "");
}

TEST(RealMatrixProduct, MultipliesRectangularMatrices) {
  const double A[2 * 3] = {1, 2, 3, 4, 5, 6};
  const double B[3 * 2] = {7, 8, 9, 10, 11, 12};
  double out[2 * 2];
  // The sizes are the rows of A, the shared dimension and the columns of B, all matrices being
  // stored row by row. The first element is 1*7 + 2*9 + 3*11 = 58, the last 4*8 + 5*10 + 6*12 =
  // 154.
  RealMatrixProduct(out, A, B, 2, 3, 2);
  EXPECT_EQ(out[0], 58);
  EXPECT_EQ(out[1], 64);
  EXPECT_EQ(out[2], 139);
  EXPECT_EQ(out[3], 154);
}

}  // namespace
}  // namespace tolvex
