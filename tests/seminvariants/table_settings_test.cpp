// Seminvariants of groups built from their Hall symbols and completed, as the
// driver builds them, including every setting of the table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/setting_table.h"
#include "group/completion.h"
#include "group/hall_parser.h"
#include "seminvariants/seminvariants.h"

namespace tolvex {
namespace {

class TableSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Group.ListCapacity = MaxGroupOperations;
    Group.ListSeitzMx = Storage.data();
    Group.ListRotMxInfo = Info.data();
  }

  // Parses and completes a table Hall symbol in the compact form; false with
  // the message in the status on failure.
  bool Build(const TabSgNameRow& row) {
    ClearTolvex(Group);
    Group.ExpandMode = 1;
    Group.TabSgName = &row;
    ReadHallSymbol(row.HallSymbol, Group, status);
    if (Failed(status)) return false;
    return CompleteTolvex(Group, status) == 0;
  }

  const TabSgNameRow* Row(const char* hallSymbol) {
    for (const TabSgNameRow& row : TabSgName)
      if (row.HallSymbol != nullptr && std::string(row.HallSymbol) == hallSymbol) return &row;
    return nullptr;
  }

  std::array<RTMx, MaxGroupOperations> Storage{};
  std::array<RotMxInfo, MaxGroupOperations> Info{};
  Tolvex Group{};
  Status status;
};

TEST_F(TableSettingsTest, VectorsOfCompletedGroups) {
  struct Case {
    const char* HallSymbol;
    int Count;
    std::array<Vec3, 3> Vectors;
    Vec3 Moduli;
  };
  const std::array<Vec3, 3> axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const std::vector<Case> cases = {
      {" P 1", 3, axes, {0, 0, 0}},
      {"-P 1", 3, axes, {2, 2, 2}},
      {" P 2y", 3, axes, {2, 0, 2}},
      {" P 2 -2", 3, axes, {2, 2, 0}},
      {"-C 2yc", 2, {{{1, 0, 0}, {0, 0, 1}, {0, 0, 0}}}, {2, 2, 0}},
      {" P 2ac 2ab", 3, axes, {2, 2, 2}},
      {"-P 2ybc", 3, axes, {2, 2, 2}},
      // No origin shift beyond the centring maps I m -3 m onto itself: every
      // present reflection is seminvariant and no vector is needed.
      {"-I 4 2 3", 0, {}, {0, 0, 0}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.HallSymbol);
    status = Status{};
    const TabSgNameRow* row = Row(tc.HallSymbol);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Build(*row)) << status.Message;
    ASSERT_EQ(ComputeSiVectors(Group, status), 0) << status.Message;
    ASSERT_EQ(Group.SiVectorCount, tc.Count);
    for (int j = 0; j < tc.Count; ++j) {
      EXPECT_EQ(Group.SiVector[j], tc.Vectors[j]) << "vector " << j;
      EXPECT_EQ(Group.SiModulus[j], tc.Moduli[j]) << "modulus " << j;
    }
  }
}

TEST_F(TableSettingsTest, EverySettingHasSeminvariants) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(row.HallSymbol);
    status = Status{};
    ASSERT_TRUE(Build(row)) << status.Message;
    EXPECT_EQ(ComputeSiVectors(Group, status), 0) << status.Message;
    EXPECT_EQ(status.Message, "");
    EXPECT_GE(Group.SiVectorCount, 0);
  }
}

}  // namespace
}  // namespace tolvex
