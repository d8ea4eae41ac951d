// Fuzz target for the Hall symbol parser: any text is parsed into records
// reset for each expansion mode, and a symbol that parses is completed.
#include <array>
#include <cstdint>
#include <cstring>

#include "fuzz_input.h"
#include "group/completion.h"
#include "group/hall_parser.h"
#include "group/tolvex.h"

namespace {

struct Record {
  std::array<tolvex::RTMx, tolvex::MaxGroupOperations> Operations{};
  std::array<tolvex::RotMxInfo, tolvex::MaxGroupOperations> Infos{};
  tolvex::Tolvex Group{};
};

// The parse result is the 1-based error position, at most one past the last
// character; a clean parse reads the whole text and its terminator.
void ParseWithMode(const char* text, int expandMode, bool complete) {
  static Record record;
  tolvex::Tolvex& group = record.Group;
  group.ListCapacity = tolvex::MaxGroupOperations;
  group.ListSeitzMx = record.Operations.data();
  group.ListRotMxInfo = record.Infos.data();
  tolvex::ClearTolvex(group);
  group.ExpandMode = expandMode;

  tolvex::Status status;
  const int length = static_cast<int>(std::strlen(text));
  const int position = tolvex::ReadHallSymbol(text, group, status);
  tolvex_fuzz::Require(group.ListSize >= 0 && group.ListSize <= group.ListCapacity);
  if (tolvex::Failed(status)) {
    tolvex_fuzz::Require(position >= 1 && position <= length + 1);
  } else {
    tolvex_fuzz::Require(position == length + 1);
    if (complete) tolvex::CompleteTolvex(group, status);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tolvex_fuzz::ExactText text(data, size);
  // A typed Hall symbol is parsed into a full list and a table row's into a
  // compact one, both then completed; the reference search collects
  // generators only.
  ParseWithMode(text.Get(), 0, true);
  ParseWithMode(text.Get(), 1, true);
  ParseWithMode(text.Get(), -1, false);
  return 0;
}
