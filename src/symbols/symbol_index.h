// The index of the table of settings by space-group number, by Hall symbol, by the keys
// of the Hermann-Mauguin labels and of the Schoenflies symbols, generated at build time.
#pragma once

#include <cstdint>

#include "core/table_rows.h"
#include "data/setting_table.h"

namespace tolvex {

// One label of one row (the first or the second of its labels).
struct LabelIndexEntry {
  const char* Key;
  std::int16_t Row;  // position in TabSgName
  std::int8_t Label;  // 1 or 2
};

// One row by its Hall symbol, which is its own key.
struct HallIndexEntry {
  const char* Key;
  std::int16_t Row;  // position in TabSgName
};

struct SchoenfliesIndexEntry {
  const char* Key;
  std::int16_t Number;
};

// The rows of a number 1..230 in table order (positions in TabSgName); empty
// for any other number.
TableRows<std::int16_t> RowsOfNumber(int number);

// The labels whose key is the given one, by row in table order.
TableRows<LabelIndexEntry> LabelsWithKey(const char* key);

// The rows with exactly this Hall symbol, in table order.
TableRows<HallIndexEntry> RowsWithHallSymbol(const char* hallSymbol);

// The numbers whose Schoenflies symbol has the given key, in increasing order.
TableRows<SchoenfliesIndexEntry> SchoenfliesWithKey(const char* key);

// Where a scan of the table in order meets the first row past the monoclinic
// numbers 3..15.
int MonoclinicScanEnd();

}  // namespace tolvex
