// The index of the table of settings by space-group number, by Hall symbol, by the keys
// of the Hermann-Mauguin labels and of the Schoenflies symbols, generated at build time.
#include "symbols/symbol_index.h"

#include <algorithm>
#include <cstring>

#include "symbols/symbol_index_tables.h"

namespace tolvex {

namespace {

// The run of entries with the key in a table sorted by key.
template <typename Entry>
TableRows<Entry> KeyRange(const Entry* begin, const Entry* end, const char* key) {
  const auto before = [](const Entry& entry, const char* k) { return std::strcmp(entry.Key, k) < 0; };
  const auto after = [](const char* k, const Entry& entry) { return std::strcmp(k, entry.Key) < 0; };
  const Entry* first = std::lower_bound(begin, end, key, before);
  return {first, std::upper_bound(first, end, key, after)};
}

}  // namespace

TableRows<std::int16_t> RowsOfNumber(int number) {
  if (number < 1 || number > 230) return {NumberRows, NumberRows};
  return {NumberRows + NumberRowStart[number], NumberRows + NumberRowStart[number + 1]};
}

TableRows<LabelIndexEntry> LabelsWithKey(const char* key) {
  return KeyRange(LabelIndexBegin, LabelIndexEnd, key);
}

TableRows<HallIndexEntry> RowsWithHallSymbol(const char* hallSymbol) {
  return KeyRange(HallIndexBegin, HallIndexEnd, hallSymbol);
}

TableRows<SchoenfliesIndexEntry> SchoenfliesWithKey(const char* key) {
  return KeyRange(SchoenfliesIndexBegin, SchoenfliesIndexEnd, key);
}

int MonoclinicScanEnd() { return MonoclinicScanEndRow; }

}  // namespace tolvex
