// Fuzz target for the values of -ListTable= and -UnitCell=: the first byte
// picks the option (even: -ListTable=, odd: -UnitCell=), the rest is the value.
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cli/command_line.h"
#include "fuzz_input.h"

namespace {

// The value is specified as what "%d%c" accepts with exactly one converted
// item, in 1..230. Where the number fits an int, the scanf reading decides.
void CheckListTableValue(const char* text) {
  int request = 0;
  const bool accepted = tolvex::ParseListTableValue(text, request) == 0;
  if (accepted) tolvex_fuzz::Require(request >= 1 && request <= 230);

  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return;
  int scanned = 0;
  char after = 0;
  const bool expected = std::sscanf(text, "%d%c", &scanned, &after) == 1 && scanned >= 1 &&
                        scanned <= 230;
  tolvex_fuzz::Require(accepted == expected);
  if (accepted) tolvex_fuzz::Require(request == scanned);
}

void CheckUnitCellValues(const char* text) {
  std::array<double, tolvex::MaxUnitCellValues> values{};
  const int count = tolvex::ParseUnitCellValues(text, values);
  tolvex_fuzz::Require(count >= 0 && count <= tolvex::MaxUnitCellValues);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const tolvex_fuzz::ExactText value(data + 1, size - 1);
  if (data[0] % 2 == 0)
    CheckListTableValue(value.Get());
  else
    CheckUnitCellValues(value.Get());
  return 0;
}
