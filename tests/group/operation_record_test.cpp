// Groups given by their operations in a tabulated basis, entered into the
// record and completed: every table setting finds its row, a misnamed basis is refused.
#include "group/operation_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "support/group_record.h"
#include "support/row_helpers.h"

namespace tolvex {
namespace {

// Every setting's full list of operations completes to the first row with
// its Hall symbol, and the rebuilt Hall symbol is the table's.
TEST(OperationRecord, EveryTableSettingCompletesToItsRow) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(row.HallSymbol);
    Status status;
    OperationGroup group;
    int mark = 0;
    ASSERT_TRUE(GroupOfHallSymbol(row.HallSymbol, group, mark, status)) << status.Message;
    EXPECT_TRUE(IsTabulatedForm(group));
    OwnedRecord record;
    ASSERT_TRUE(StoreAndComplete(group, record.Group, status)) << status.Message;
    EXPECT_EQ(record.Group.TabSgName, FirstRowWithHallSymbol(row.HallSymbol));
    EXPECT_STREQ(record.Group.HallSymbol.data(), row.HallSymbol);
  }
}

// Everything a completed record says once it is built, whichever way it was
// built: ExpandMode and LatticeStatus only tell how the list was filled.
void ExpectSameCompletedRecord(const Tolvex& a, const Tolvex& b) {
  EXPECT_EQ(a.CentricCode, b.CentricCode);
  EXPECT_EQ(a.CentreOffOrigin, b.CentreOffOrigin);
  EXPECT_EQ(a.Lattice, b.Lattice);
  EXPECT_EQ(a.OriginShift, b.OriginShift);
  EXPECT_EQ(a.OrderFull, b.OrderFull);
  EXPECT_EQ(a.OrderPoint, b.OrderPoint);
  EXPECT_EQ(a.XtalSystem, b.XtalSystem);
  EXPECT_EQ(a.UniqueAxis, b.UniqueAxis);
  EXPECT_EQ(a.UniqueAxisDirCode, b.UniqueAxisDirCode);
  EXPECT_EQ(a.AuxInfo, b.AuxInfo);
  EXPECT_EQ(a.PointGroup, b.PointGroup);
  EXPECT_EQ(a.GeneratorCount, b.GeneratorCount);
  EXPECT_EQ(a.GeneratorIndex, b.GeneratorIndex);
  EXPECT_STREQ(a.HallSymbol.data(), b.HallSymbol.data());
  EXPECT_EQ(a.TabSgName, b.TabSgName);
  EXPECT_EQ(a.CentringMx, b.CentringMx);
  EXPECT_EQ(a.SiVectorCount, b.SiVectorCount);
  ASSERT_EQ(a.ListSize, b.ListSize);
  for (int k = 0; k < a.ListSize; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a.ListSeitzMx[k].R, b.ListSeitzMx[k].R);
    EXPECT_EQ(a.ListSeitzMx[k].T, b.ListSeitzMx[k].T);
    const RotMxInfo& infoA = a.ListRotMxInfo[k];
    const RotMxInfo& infoB = b.ListRotMxInfo[k];
    EXPECT_EQ(infoA.AxisDirection, infoB.AxisDirection);
    EXPECT_EQ(infoA.Order, infoB.Order);
    EXPECT_EQ(infoA.IsInverse, infoB.IsInverse);
    EXPECT_EQ(infoA.PrincipalAxis, infoB.PrincipalAxis);
    EXPECT_EQ(infoA.DirCode, infoB.DirCode);
  }
}

// The record that a group's operations complete to is the one that the Hall
// symbol it rebuilds reads into without a table row (as -Hall reads it), so
// a group given by operations is not built a second time from its symbol.
// Every setting with its origin where the table has it and shifted, its
// operations in a random order and closed in an order of their own.
TEST(OperationRecord, OperationsCompleteToTheRecordOfTheirHallSymbol) {
  std::mt19937 random(225);
  const char* shifts[] = {"", " (0 0 1)", " (1 2 3)", " (6 6 6)", " (3 0 -5)"};
  for (const TabSgNameRow& row : SettingRows()) {
    for (const char* shift : shifts) {
      // A symbol that shifts its origin takes no second shift.
      if (*shift != '\0' && std::strchr(row.HallSymbol, '(') != nullptr) continue;
      const std::string hall = row.HallSymbol + std::string(shift);
      SCOPED_TRACE(hall);
      Status status;
      OperationGroup table;
      int mark = 0;
      ASSERT_TRUE(GroupOfHallSymbol(hall.c_str(), table, mark, status)) << status.Message;
      std::vector<RTMx> operations = table.Operations;
      std::shuffle(operations.begin(), operations.end(), random);
      OperationGroup group;
      ASSERT_TRUE(CloseOperationsInAnyOrder(operations, group, status)) << status.Message;
      OwnedRecord stored;
      // Shifted, a few settings need the extended symbol of an unnamed basis.
      if (!IsTabulatedForm(group) || !StoreAndComplete(group, stored.Group, status)) continue;
      testing::GroupRecord read;
      ASSERT_TRUE(testing::BuildCompleted(read, stored.Group.HallSymbol.data(), nullptr, status))
          << status.Message;
      ExpectSameCompletedRecord(stored.Group, read.Group);
    }
  }
}

// The group of a Hall symbol, told from its generators where they decide,
// against its full list of operations: each setting's own symbol, shifted,
// and another setting's, for the whole group, a subgroup that a few of its
// operations generate, and a misspelt symbol, which is unreadable.
TEST(OperationRecord, HallSymbolsCompareWithGroupsAsTheirOperationsDo) {
  std::mt19937 random(230);
  const TableRows<TabSgNameRow> rows = SettingRows();
  std::uniform_int_distribution<std::size_t> anyRow(0, rows.size() - 1);
  for (const TabSgNameRow& row : rows) {
    SCOPED_TRACE(row.HallSymbol);
    Status status;
    OperationGroup table;
    int mark = 0;
    ASSERT_TRUE(GroupOfHallSymbol(row.HallSymbol, table, mark, status)) << status.Message;
    std::vector<RTMx> operations = table.Operations;
    std::shuffle(operations.begin(), operations.end(), random);
    const std::vector<RTMx>& whole = operations;
    std::uniform_int_distribution<std::size_t> few(1, std::min<std::size_t>(3, operations.size()));
    const std::vector<RTMx> part(operations.begin(), operations.begin() + few(random));
    for (const std::vector<RTMx>* list : {&whole, &part}) {
      OperationGroup group;
      ASSERT_TRUE(CloseOperationsInAnyOrder(*list, group, status)) << status.Message;
      SortOperations(group);
      const std::string shifted =
          std::strchr(row.HallSymbol, '(') == nullptr ? row.HallSymbol + std::string(" (1 0 3)")
                                                      : std::string(row.HallSymbol);
      for (const std::string& hall :
           {std::string(row.HallSymbol), shifted, std::string(rows[anyRow(random)].HallSymbol)}) {
        SCOPED_TRACE(hall);
        OperationGroup named;
        ASSERT_TRUE(GroupOfHallSymbol(hall.c_str(), named, mark, status)) << status.Message;
        bool same = !SameOperations(named, group);
        ASSERT_TRUE(CompareWithHallSymbol(hall.c_str(), group, same, status)) << status.Message;
        EXPECT_EQ(same, SameOperations(named, group));
      }
      bool same = false;
      Status unreadable;
      EXPECT_FALSE(CompareWithHallSymbol((row.HallSymbol + std::string(" 7")).c_str(), group,
                                         same, unreadable));
      EXPECT_TRUE(Failed(unreadable));
    }
  }
}

// Each rotation below has a row of its own in the table of canonical
// rotations, but together they fit no setting the classification names.
TEST(OperationRecord, RotationsOfMixedSettingsAreRefused) {
  const std::vector<const char*> lists[] = {
      // A mirror normal to a of hexagonal axes, alone: the classification
      // would name it a monoclinic group of the ordinary axes, and the Hall
      // symbol it rebuilds names other operations.
      {"-x+y,y,z"},
      // A twofold along [110] alone: monoclinic without a twofold along an axis.
      {"y,x,-z"},
  };
  for (const std::vector<const char*>& list : lists) {
    SCOPED_TRACE(list[0]);
    std::vector<RTMx> operations;
    for (const char* xyz : list) operations.push_back({testing::RotationFromXYZ(xyz), {0, 0, 0}});
    Status status;
    OperationGroup group;
    ASSERT_TRUE(CloseOperations(operations, group, status));
    EXPECT_TRUE(IsTabulatedForm(group));
    OwnedRecord record;
    EXPECT_FALSE(StoreAndComplete(group, record.Group, status));
    EXPECT_TRUE(Failed(status));
  }
}

}  // namespace
}  // namespace tolvex
