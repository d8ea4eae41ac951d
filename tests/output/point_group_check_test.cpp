// The check that a list's rotations, with their negatives, form a point group that the
// list covers evenly: groups in every form pass, lists that break one condition fail.
#include "output/point_group_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/group_record.h"
#include "support/row_helpers.h"

namespace tolvex {
namespace {

using namespace testing;

TEST(PointGroupCheckTest, CompletedGroupsPassInEveryListForm) {
  // The compact list of the table row, and the full list with the centring
  // translations and the inversion, where each rotation comes several times.
  for (const char* hall : {" P 1", "-P 1", " P 4 2 3", "-F 4 2 3", " P 6 2", "-I 4bd 2c 3"})
    for (const bool compact : {true, false}) {
      SCOPED_TRACE(::testing::Message() << hall << (compact ? " compact" : " full"));
      const TabSgNameRow* row = FirstRowWithHallSymbol(hall);
      ASSERT_NE(row, nullptr);
      Status status;
      GroupRecord record;
      ASSERT_TRUE(BuildCompleted(record, hall, compact ? row : nullptr, status)) << status.Message;
      EXPECT_TRUE(RotationsFormPointGroup(record.Group));
    }
}

TEST(PointGroupCheckTest, ListsThatBreakOneConditionFail) {
  const RTMx identity = Op(IdentityRotMx);
  struct Case {
    const char* Name;
    std::vector<RTMx> List;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"identity not first", {Op(Two_z), identity}},
      // The fourfold's square is the twofold, but its cube is missing.
      {"not closed", {identity, Op(Two_z), Op(Four_z)}},
      {"twofold listed twice", {identity, Op(Two_z), Op(Two_z, {0, 0, 6})}},
      {"singular rotation", {identity, Op({1, 0, 0, 0, 1, 0, 0, 0, 0})}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.Name);
    HandGroup g('P', 0, {});
    for (const RTMx& op : tc.List) g.Operations[static_cast<std::size_t>(g.Group.ListSize++)] = op;
    EXPECT_FALSE(RotationsFormPointGroup(g.Group));
  }

  // A rotation too many: 25 classes modulo the sign, more than any point group has.
  Status status;
  GroupRecord record(1);
  ASSERT_TRUE(BuildCompleted(record, " P 4 2 3", nullptr, status)) << status.Message;
  record.Operations[static_cast<std::size_t>(record.Group.ListSize++)] = Op(Three_z);
  EXPECT_FALSE(RotationsFormPointGroup(record.Group));
}

}  // namespace
}  // namespace tolvex
