// Symbol lookup as it was first written, kept as the reference of the tests: every
// lookup walks the whole table and reads each row's extension on the way.
#pragma once

#include "core/status.h"
#include "data/setting_table.h"

namespace tolvex {
namespace reference {

// The table's own spellings, as the respelling of symbols asks for them.
const TabSgNameRow* FindTabulatedRow(const char* symbol, int convention, Status& status);
int FindSchoenfliesNumber(const char* name);

}  // namespace reference
}  // namespace tolvex
