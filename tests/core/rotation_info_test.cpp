// Classification of rotation parts: order from determinant and trace, axis
// direction, sense, principal axis and direction family.
#include "core/rotation_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "core/rotation_axes.h"

#include "core/status.h"
#include "group/tolvex.h"

namespace tolvex {
namespace {

// Checks GetRotMxInfo against two references: the hand-written cases this struct holds, and a
// plain search through the rotation table and the symmetry images of its rows. ExpectSameAsSearch
// feeds small integer matrices to both and compares the order and, where a match exists, the rest
// of the classification. A matrix outside the table must give 0 with no error recorded, while
// RotMxInfoAt, tested on a group of two operations, turns that outcome into a null pointer and a
// message. For a negative order, axis and sense describe the negated matrix.
struct Classified {
  RotMx R;
  int Order;
  Vec3 Direction;
  int IsInverse;
  int PrincipalAxis;
  int DirCode;
};

// The classification as a search of the rotation table: every row of the
// order, each direction of its family, each sense, until one matches.
int SearchRotationTable(const RotMx& R, RotMxInfo& info) {
  info = RotMxInfo{};
  // Stored before the matching starts, so info.Order keeps the type even when the function returns
  // 0.
  info.Order = RotationType(R);
  if (info.Order == 0) return 0;
  const int order = std::abs(info.Order);
  const RotMx proper = info.Order > 0 ? R : NegatedRotation(R);
  for (const RotationAxisRow& row : RotationAxisRows()) {
    if (row.Order != order) continue;
    const bool diagonal = row.DirCode == '*';
    // A '*' row has four images, turned about c; a '.' row stands alone; other rows have three,
    // reached by cyclic exchange of the axes.
    const int count = row.DirCode == '.' ? 1 : diagonal ? 4 : 3;
    RotMx M = row.Rotation;
    Vec3 direction = row.Direction;
    for (int i = 0; i < count; ++i) {
      if (i > 0) {
        // Matrix and direction move by the same step, so direction stays the axis of M. One cyclic
        // exchange takes [0 0 1] to [1 0 0], which is why i = 1 picks 'x' from "zxy".
        ConjugateRotation(M, diagonal ? FourFoldZ : CyclicExchange,
                          diagonal ? InvFourFoldZ : InvCyclicExchange);
        direction = RotationTimesVector(diagonal ? FourFoldZ : CyclicExchange, direction, 0);
      }
      // Rotations of order 1 and 2 are their own inverses, so a second sense exists from order 3
      // on. The adjugate serves as the inverse because a proper rotation has determinant 1.
      for (int s = 0; s < (order > 2 ? 2 : 1); ++s) {
        if ((s == 0 ? M : RotationAdjugate(M)) != proper) continue;
        info.IsInverse = s;
        info.PrincipalAxis = count == 3 ? "zxy"[i] : 'o';
        info.DirCode = row.DirCode;
        info.AxisDirection = direction;
        return info.Order;
      }
    }
  }
  return 0;
}

// ASSERT_EQ needs a void function and on failure leaves just this helper, so the calling loop goes
// on with its next matrix.
void ExpectSameAsSearch(const RotMx& R, Status& status) {
  RotMxInfo expected{};
  RotMxInfo info{};
  const int order = SearchRotationTable(R, expected);
  ASSERT_EQ(GetRotMxInfo(R, &info, status), order);
  EXPECT_EQ(info.Order, expected.Order);
  // Without a match the order is the one field compared; the search leaves the others at their
  // initial values.
  if (order == 0) return;
  EXPECT_EQ(info.AxisDirection, expected.AxisDirection);
  EXPECT_EQ(info.IsInverse, expected.IsInverse);
  EXPECT_EQ(info.PrincipalAxis, expected.PrincipalAxis);
  EXPECT_EQ(info.DirCode, expected.DirCode);
}

// Every matrix with entries -1, 0, 1 (every tabulated rotation is one) and
// random ones with larger entries classify as the search does.
TEST(GetRotMxInfo, AgreesWithASearchOfTheTable) {
  Status status;
  int matched = 0;
  for (int code = 0; code < 19683; ++code) {
    RotMx R{};
    // The nine base-3 digits of code become the entries: 0 gives nine times -1, 9841 the zero
    // matrix and 19682 nine times 1.
    for (int k = 0, rest = code; k < 9; ++k, rest /= 3) R[k] = rest % 3 - 1;
    SCOPED_TRACE(code);
    ExpectSameAsSearch(R, status);
    RotMxInfo unused{};
    // Counting matches keeps the comparison from passing on two functions that both match nothing.
    matched += SearchRotationTable(R, unused) != 0;
  }
  // The 48 proper rotations and their rotoinversions of the tabulated directions.
  EXPECT_EQ(matched, 96);
  // Entries of 2 and -2 reach matrices the loop above cannot; the fixed seed makes the engine
  // repeat its sequence.
  std::mt19937 random(13);
  std::uniform_int_distribution<int> entry(-2, 2);
  for (int n = 0; n < 20000; ++n) {
    RotMx R{};
    for (int& r : R) r = entry(random);
    ExpectSameAsSearch(R, status);
  }
  EXPECT_EQ(status.Message, "");
}

TEST(GetRotMxInfo, ClassifiesCrystallographicRotations) {
  Status status;
  // The sense of a rotoinversion is read after negation: 0,1,0,-1,0,0,0,0,-1 has determinant -1
  // and negates to the forward fourfold, so it is -4 with IsInverse 0. With 1 as the last entry
  // the matrix is proper and is the fourfold with IsInverse 1.
  const std::vector<Classified> cases = {
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1, {0, 0, 0}, 0, 'o', '.'},
      {{-1, 0, 0, 0, -1, 0, 0, 0, -1}, -1, {0, 0, 0}, 0, 'o', '.'},
      // The mirror perpendicular to c has the proper part of the twofold about c.
      {{1, 0, 0, 0, 1, 0, 0, 0, -1}, -2, {0, 0, 1}, 0, 'z', '='},
      {{1, 0, 0, 0, -1, 0, 0, 0, -1}, 2, {1, 0, 0}, 0, 'x', '='},
      {{-1, 0, 0, 0, 1, 0, 0, 0, -1}, 2, {0, 1, 0}, 0, 'y', '='},
      // The hexagonal twofold along a is a row of its own, not an image of c.
      {{1, -1, 0, 0, -1, 0, 0, 0, -1}, 2, {1, 0, 0}, 0, 'z', '='},
      {{0, 1, 0, 1, 0, 0, 0, 0, -1}, 2, {1, 1, 0}, 0, 'z', '"'},
      {{0, -1, 0, -1, 0, 0, 0, 0, -1}, 2, {1, -1, 0}, 0, 'z', '\''},
      // -x,-z,-y: the [1-10] family turned onto the a axis.
      {{-1, 0, 0, 0, 0, -1, 0, -1, 0}, 2, {0, 1, -1}, 0, 'x', '\''},
      {{1, 0, 0, 1, -1, 0, 0, 0, -1}, 2, {2, 1, 0}, 0, 'z', '|'},
      {{-1, 1, 0, 0, 1, 0, 0, 0, -1}, 2, {1, 2, 0}, 0, 'z', '\\'},
      {{0, -1, 0, 1, -1, 0, 0, 0, 1}, 3, {0, 0, 1}, 0, 'z', '='},
      {{0, 1, 0, -1, 1, 0, 0, 0, -1}, -3, {0, 0, 1}, 0, 'z', '='},
      {{0, 0, 1, 1, 0, 0, 0, 1, 0}, 3, {1, 1, 1}, 0, 'o', '*'},
      {{0, 1, 0, 0, 0, 1, 1, 0, 0}, 3, {1, 1, 1}, 1, 'o', '*'},
      {{0, -1, 0, 0, 0, 1, -1, 0, 0}, 3, {-1, 1, 1}, 0, 'o', '*'},
      {{0, -1, 0, 1, 0, 0, 0, 0, 1}, 4, {0, 0, 1}, 0, 'z', '='},
      {{0, 1, 0, -1, 0, 0, 0, 0, 1}, 4, {0, 0, 1}, 1, 'z', '='},
      {{0, 1, 0, -1, 0, 0, 0, 0, -1}, -4, {0, 0, 1}, 0, 'z', '='},
      {{1, 0, 0, 0, 0, -1, 0, 1, 0}, 4, {1, 0, 0}, 0, 'x', '='},
      {{1, -1, 0, 1, 0, 0, 0, 0, 1}, 6, {0, 0, 1}, 0, 'z', '='},
      {{0, 1, 0, -1, 1, 0, 0, 0, 1}, 6, {0, 0, 1}, 1, 'z', '='},
      {{-1, 1, 0, -1, 0, 0, 0, 0, -1}, -6, {0, 0, 1}, 0, 'z', '='},
  };
  for (const Classified& c : cases) {
    SCOPED_TRACE(::testing::Message() << "order " << c.Order << " dir " << c.Direction[0]
                                      << c.Direction[1] << c.Direction[2]);
    RotMxInfo info{};
    EXPECT_EQ(RotationType(c.R), c.Order);
    EXPECT_EQ(GetRotMxInfo(c.R, &info, status), c.Order);
    // The info pointer is optional: with null the order is still returned.
    EXPECT_EQ(GetRotMxInfo(c.R, nullptr, status), c.Order);
    EXPECT_EQ(info.Order, c.Order);
    EXPECT_EQ(info.AxisDirection, c.Direction);
    EXPECT_EQ(info.IsInverse, c.IsInverse);
    EXPECT_EQ(info.PrincipalAxis, c.PrincipalAxis);
    EXPECT_EQ(info.DirCode, c.DirCode);
    // The axis is left fixed by the proper part.
    const RotMx proper = c.Order > 0 ? c.R : NegatedRotation(c.R);
    // Modulus 0 keeps negative components such as the -1 in [0 1 -1]. For orders 1 and -1 the
    // direction is zero and the check holds trivially.
    EXPECT_EQ(RotationTimesVector(proper, c.Direction, 0), c.Direction);
  }
  EXPECT_EQ(status.Message, "");
}

TEST(GetRotMxInfo, RejectsNonCrystallographicMatrices) {
  Status status;
  // Type is what RotationType reports without consulting the table, so it can be nonzero for a
  // matrix that is no tabulated rotation: the shear has determinant 1 and trace 3 like the
  // identity, hence type 1.
  struct Case {
    const char* Name;
    RotMx R;
    int Type;
  };
  const std::vector<Case> cases = {
      {"determinant 2", {2, 0, 0, 0, 1, 0, 0, 0, 1}, 0},
      {"determinant 0", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"shear with trace 3", {1, 1, 0, 0, 1, 0, 0, 0, 1}, 1},
      {"trace 2 determinant -1", {2, 1, 0, 1, 1, 0, 0, 0, -1}, 6},
      {"trace -2 determinant 1", {0, 1, 0, 1, -1, 0, 0, 0, -1}, -6},
      {"trace 4", {1, 1, 0, 1, 2, 0, 0, 0, 1}, 0},
      {"twofold type, no table match", {-1, 2, 0, 0, -1, 0, 0, 0, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RotMxInfo info{};
    EXPECT_EQ(RotationType(c.R), c.Type);
    EXPECT_EQ(GetRotMxInfo(c.R, &info, status), 0);
    // The order is filled in even when no table rotation matches.
    EXPECT_EQ(info.Order, c.Type);
  }
  EXPECT_EQ(status.Message, "");
}

// Entry 0 is the identity and entry 1 has determinant 2, so one operation can be classified and
// the other cannot.
class RotMxInfoAtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group.ListCapacity = 2;
    group.ListSeitzMx = operations.data();
    ClearTolvex(group);
    group.ListRotMxInfo = nullptr;
    // Entries and ListSize are written after ClearTolvex, so they stand whatever the clearing
    // resets.
    operations[0] = RTMx{IdentityRotMx, {0, 0, 0}};
    operations[1] = RTMx{{2, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}};
    group.ListSize = 2;
  }

  std::array<RTMx, 2> operations{};
  std::array<RotMxInfo, 2> infos{};
  Tolvex group{};
  Status status;
};

TEST_F(RotMxInfoAtTest, ReadsStoredClassificationWithoutRecomputing) {
  group.ListRotMxInfo = infos.data();
  // Order 4 contradicts the matrix of entry 1, so a recomputation could not produce it.
  infos[1].Order = 4;
  RotMxInfo buffer{};
  const RotMxInfo* info = RotMxInfoAt(group, 1, buffer, status);
  EXPECT_EQ(info, &infos[1]);
  EXPECT_EQ(info->Order, 4);
  EXPECT_EQ(status.Message, "");
}

TEST_F(RotMxInfoAtTest, ClassifiesIntoBufferWithoutStorage) {
  RotMxInfo buffer{};
  const RotMxInfo* info = RotMxInfoAt(group, 0, buffer, status);
  EXPECT_EQ(info, &buffer);
  EXPECT_EQ(buffer.Order, 1);
  EXPECT_EQ(buffer.DirCode, '.');

  EXPECT_EQ(RotMxInfoAt(group, 1, buffer, status), nullptr);
  EXPECT_EQ(status.Message, "Error: Illegal SeitzMx in list");
}

}  // namespace
}  // namespace tolvex
