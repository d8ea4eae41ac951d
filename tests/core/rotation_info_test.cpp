// Classification of rotation parts: order from determinant and trace, axis
// direction, sense, principal axis and direction family.
#include "core/rotation_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/status.h"
#include "group/tolvex.h"

namespace tolvex {
namespace {

struct Classified {
  RotMx R;
  int Order;
  Vec3 Direction;
  int IsInverse;
  int PrincipalAxis;
  int DirCode;
};

TEST(GetRotMxInfo, ClassifiesCrystallographicRotations) {
  Status status;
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
    EXPECT_EQ(GetRotMxInfo(c.R, nullptr, status), c.Order);
    EXPECT_EQ(info.Order, c.Order);
    EXPECT_EQ(info.AxisDirection, c.Direction);
    EXPECT_EQ(info.IsInverse, c.IsInverse);
    EXPECT_EQ(info.PrincipalAxis, c.PrincipalAxis);
    EXPECT_EQ(info.DirCode, c.DirCode);
    // The axis is left fixed by the proper part.
    const RotMx proper = c.Order > 0 ? c.R : NegatedRotation(c.R);
    EXPECT_EQ(RotationTimesVector(proper, c.Direction, 0), c.Direction);
  }
  EXPECT_EQ(status.Message, "");
}

TEST(GetRotMxInfo, RejectsNonCrystallographicMatrices) {
  Status status;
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

class RotMxInfoAtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group.ListCapacity = 2;
    group.ListSeitzMx = operations.data();
    ClearTolvex(group);
    group.ListRotMxInfo = nullptr;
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
