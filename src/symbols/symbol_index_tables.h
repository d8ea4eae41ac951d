// The tables of the index of settings as the build generates them: sorted by key,
// read only through the functions of the index.
#pragma once

#include <cstdint>

#include "symbols/symbol_index.h"

namespace tolvex {

// Sorted by key, then by row.
extern const LabelIndexEntry* const LabelIndexBegin;
extern const LabelIndexEntry* const LabelIndexEnd;
// Sorted by Hall symbol, then by row.
extern const HallIndexEntry* const HallIndexBegin;
extern const HallIndexEntry* const HallIndexEnd;
// Sorted by key, then by number.
extern const SchoenfliesIndexEntry* const SchoenfliesIndexBegin;
extern const SchoenfliesIndexEntry* const SchoenfliesIndexEnd;
// The rows by number, in table order within a number; the rows of number n
// are NumberRows[NumberRowStart[n]] up to NumberRows[NumberRowStart[n + 1]].
extern const std::int16_t* const NumberRows;
extern const std::int16_t* const NumberRowStart;  // 232 entries, for numbers 0..231
extern const int MonoclinicScanEndRow;

}  // namespace tolvex
