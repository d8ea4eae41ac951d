// Tests of the table of settings and its companions: the shape of the table,
// the uniqueness of its Hall symbols and the Schoenflies names.
#include "data/setting_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/row_helpers.h"

namespace tolvex {
namespace {

TEST(TabSgName, RowsRunThroughEveryNumberInOrder) {
  std::map<int, int> rowsPerNumber;
  int previous = 1;
  std::size_t i = 0;
  for (; TabSgName[i].HallSymbol != nullptr; ++i) {
    const TabSgNameRow& row = TabSgName[i];
    SCOPED_TRACE(RowKey(&row));
    EXPECT_GE(row.Number, previous);
    previous = row.Number;
    // The centre mark: a blank, or a minus sign for a centrosymmetric group.
    EXPECT_TRUE(row.HallSymbol[0] == ' ' || row.HallSymbol[0] == '-');
    if (row.Number >= 3 && row.Number <= 15) {
      EXPECT_STRNE(row.Extension, "");
    }
    ++rowsPerNumber[row.Number];
  }
  EXPECT_EQ(i, TabSgName.size() - 1);
  EXPECT_EQ(TabSgName[i].Number, 0);
  EXPECT_EQ(SettingRows().size(), i);
  for (int number = 1; number <= 230; ++number) EXPECT_GE(rowsPerNumber[number], 1) << number;
  EXPECT_EQ(rowsPerNumber[9], 18);
  EXPECT_EQ(rowsPerNumber[15], 18);
  EXPECT_EQ(rowsPerNumber[68], 12);
}

// Only three pairs of settings of number 68 share a Hall symbol; everywhere
// else the Hall symbol identifies the row.
TEST(TabSgName, HallSymbolsAreDistinctButForThreePairs) {
  const std::set<std::string> shared = {" C 2 2 -1bc", " A 2 2 -1ac", " B 2 2 -1bc"};
  std::map<std::string, std::string> firstRow;
  for (const TabSgNameRow& row : SettingRows()) {
    const auto inserted = firstRow.emplace(row.HallSymbol, RowKey(&row));
    if (inserted.second) continue;
    EXPECT_EQ(shared.count(row.HallSymbol), 1u) << row.HallSymbol << " at " << RowKey(&row);
  }
  EXPECT_EQ(firstRow[" C 2 2 -1bc"], "68:1");
  EXPECT_EQ(firstRow[" A 2 2 -1ac"], "68:1cab");
  EXPECT_EQ(firstRow[" B 2 2 -1bc"], "68:1bca");
}

TEST(SchoenfliesNames, ClassSymbolWithRunningNumber) {
  const struct {
    int number;
    const char* name;
  } cases[] = {
      {1, "C1^1"}, {14, "C2h^5"}, {47, "D2h^1"}, {174, "C3h^1"}, {223, "Oh^3"}, {230, "Oh^10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_STREQ(SchoenfliesName(c.number), c.name);
  }
  EXPECT_EQ(SchoenfliesName(0), nullptr);
  EXPECT_EQ(SchoenfliesName(231), nullptr);
  EXPECT_EQ(SchoenfliesNames[0], nullptr);
}

}  // namespace
}  // namespace tolvex
