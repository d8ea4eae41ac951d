// Groups given by their operations in a tabulated basis, entered into the
// record and completed: every table setting finds its row, a misnamed basis is refused.
#include "group/operation_record.h"

#include <gtest/gtest.h>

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
