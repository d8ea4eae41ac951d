// Fuzz target for extended Hall symbols: any text is read into the group it
// names; a group read is taken to its reference setting and written back.
#include <cstdint>
#include <cstring>
#include <string>

#include "basis/extended_hall_reader.h"
#include "basis/operations_reference.h"
#include "fuzz_input.h"
#include "output/extended_hall_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tolvex_fuzz::ExactText text(data, size);
  const int length = static_cast<int>(std::strlen(text.Get()));
  tolvex::Status status;
  tolvex::OperationGroup group;
  const int position = tolvex::ReadExtendedHallSymbol(text.Get(), group, status);
  if (tolvex::Failed(status)) {
    tolvex_fuzz::Require(position >= 1 && position <= length + 1);
    return 0;
  }
  tolvex_fuzz::Require(position == length + 1);
  tolvex_fuzz::Require(!group.Operations.empty());

  // The symbol printed for a group in its own basis reads back into it.
  tolvex::OperationsReference reference;
  if (!tolvex::FindReferenceOfOperations(group, reference, status)) return 0;
  const std::string symbol =
      tolvex::ExtendedHallSymbol(reference.ReferenceRow->HallSymbol, reference.InvCBMx, status);
  tolvex_fuzz::Require(!tolvex::Failed(status));
  tolvex::OperationGroup readBack;
  tolvex::ReadExtendedHallSymbol(symbol.c_str(), readBack, status);
  tolvex_fuzz::Require(!tolvex::Failed(status) && tolvex::SameOperations(readBack, group));
  return 0;
}
