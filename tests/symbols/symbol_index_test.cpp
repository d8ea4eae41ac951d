// The index of the table of settings written at build time: every row is found under
// its number, its Hall symbol and the keys of its labels, in table order, and nothing else.
#include "symbols/symbol_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "symbols/symbol_keys.h"

namespace tolvex {
namespace {

// Queries the prebuilt index and checks what comes back against the table of settings. Index
// entries carry row positions, which the tests turn back into rows through SettingRows(). Label
// and Schoenflies queries first reduce the symbol to a key, while Hall symbols are looked up as
// written. Positions must rise within a range, so a caller taking the first match gets the
// earliest row.
int RowCount() { return static_cast<int>(SettingRows().size()); }

TEST(SymbolIndex, RowsOfEveryNumberInTableOrder) {
  // Counts how often each row is listed over all numbers. A count of 0 would be a row the index
  // lost, 2 a row listed twice.
  std::vector<int> seen(static_cast<std::size_t>(RowCount()), 0);
  for (int number = 0; number <= 231; ++number) {
    SCOPED_TRACE(number);
    int previous = -1;
    for (const std::int16_t r : RowsOfNumber(number)) {
      EXPECT_EQ(SettingRows()[static_cast<std::size_t>(r)].Number, number);
      EXPECT_GT(r, previous);
      previous = r;
      ++seen[static_cast<std::size_t>(r)];
    }
    // 0 and 231 lie just outside the valid numbers 1 to 230; previous is still -1 only if the
    // range was empty.
    if (number == 0 || number == 231) {
      EXPECT_EQ(previous, -1);
    }
  }
  for (std::size_t r = 0; r < seen.size(); ++r) EXPECT_EQ(seen[r], 1) << "row " << r;
}

TEST(SymbolIndex, EveryRowUnderItsHallSymbolAndLabelKeys) {
  for (int r = 0; r < RowCount(); ++r) {
    const TabSgNameRow& row = SettingRows()[static_cast<std::size_t>(r)];
    SCOPED_TRACE(row.HallSymbol);
    bool found = false;
    int previous = -1;
    for (const HallIndexEntry& entry : RowsWithHallSymbol(row.HallSymbol)) {
      EXPECT_STREQ(SettingRows()[static_cast<std::size_t>(entry.Row)].HallSymbol, row.HallSymbol);
      EXPECT_GT(entry.Row, previous);
      previous = entry.Row;
      found = found || entry.Row == r;
    }
    EXPECT_TRUE(found);
    for (int index = 1; index <= 2; ++index) {
      const char* label = RowLabel(row, index);
      if (label == nullptr) break;
      char key[MaxSymbolKeyLength + 1];
      // Stops the test on failure, because the lookup below would otherwise read a key that may
      // not have been filled in.
      ASSERT_TRUE(HermannMauguinKey(label, key));
      bool listed = false;
      for (const LabelIndexEntry& entry : LabelsWithKey(key)) {
        EXPECT_STREQ(entry.Key, key);
        listed = listed || (entry.Row == r && entry.Label == index);
      }
      EXPECT_TRUE(listed) << "label " << index;
    }
  }
}

TEST(SymbolIndex, EverySchoenfliesSymbolUnderItsKey) {
  for (int number = 1; number <= 230; ++number) {
    char key[MaxSymbolKeyLength + 1];
    ASSERT_TRUE(SchoenfliesKey(SchoenfliesName(number), key));
    bool found = false;
    for (const SchoenfliesIndexEntry& entry : SchoenfliesWithKey(key)) found = found || entry.Number == number;
    EXPECT_TRUE(found) << SchoenfliesName(number);
  }
}

TEST(SymbolIndex, UnknownKeysFindNothing) {
  for (const char* key : {"", "zzz", "p21/c1x"}) {
    // Equal ends mean an empty range.
    EXPECT_EQ(LabelsWithKey(key).begin(), LabelsWithKey(key).end()) << key;
    EXPECT_EQ(SchoenfliesWithKey(key).begin(), SchoenfliesWithKey(key).end()) << key;
    EXPECT_EQ(RowsWithHallSymbol(key).begin(), RowsWithHallSymbol(key).end()) << key;
  }
}

}  // namespace
}  // namespace tolvex
