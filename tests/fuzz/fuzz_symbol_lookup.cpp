// Fuzz target for the symbol lookup: the first byte is the convention, the
// rest the symbol as a user might type it.
#include <cstdint>

#include "data/setting_table.h"
#include "fuzz_input.h"
#include "symbols/symbol_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const tolvex_fuzz::ExactText symbol(data + 1, size - 1);
  tolvex::Status status;
  const tolvex::TabSgNameRow* row = tolvex::FindSettingRow(symbol.Get(), data[0], status);
  // A row found is one of the table's 530; the table itself is sound, so the
  // lookup never has a message to leave.
  if (row != nullptr)
    tolvex_fuzz::Require(row >= tolvex::SettingRows().begin() && row < tolvex::SettingRows().end());
  tolvex_fuzz::Require(!tolvex::Failed(status));

  const int number = tolvex::FindSchoenfliesNumber(symbol.Get());
  tolvex_fuzz::Require(number == -1 || (number >= 1 && number <= 230));
  return 0;
}
