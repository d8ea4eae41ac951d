// Fuzz target for the whole tool: the input is split at NUL bytes into a short
// argument vector and the driver runs over it in-process.
#include <cstdint>
#include <cstring>
#include <vector>

#include "cli/run.h"
#include "fuzz_input.h"

namespace {

// Room for both symbols, a third one, and options given twice.
constexpr std::size_t MaxArguments = 8;

// The tool's own streams are noise for the fuzzer: libFuzzer is asked to
// discard standard output and standard error (it keeps a copy of standard
// error for its reports) unless the command line chose otherwise.
std::vector<char*> FuzzerArguments;
char DiscardBothStreams[] = "-close_fd_mask=3";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  bool chosen = false;
  for (int i = 0; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-close_fd_mask=", 15) == 0) chosen = true;
  if (chosen) return 0;
  FuzzerArguments.assign(*argv, *argv + *argc);
  FuzzerArguments.insert(FuzzerArguments.begin() + 1, DiscardBothStreams);
  FuzzerArguments.push_back(nullptr);
  *argc += 1;
  *argv = FuzzerArguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolvex_fuzz::ArgumentVector arguments(data, size, MaxArguments);
  // Every run returns to the fuzzer, a failed one with status 1.
  const int status = tolvex::RunTolvex(arguments.Count(), arguments.Vector());
  tolvex_fuzz::Require(status == 0 || status == 1);
  return 0;
}
