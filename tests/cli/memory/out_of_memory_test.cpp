// Running out of memory: with every allocation from a given one on refused, a
// run ends with the tool's own message and status 1, wherever it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/run.h"
#include "support/starved_allocator.h"

namespace {

// Runs the tool in the death test's child with allocations refused after the
// first `granted`, and ends the child with the run's status.
[[noreturn]] void RunStarved(std::vector<std::string> args, long granted) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  tolvex_testing::SetAllocationAllowance(granted);
  const int status = tolvex::RunTolvex(static_cast<int>(args.size()), argv.data());
  std::fflush(nullptr);
  std::_Exit(status);
}

TEST(OutOfMemoryDeathTest, EndsWithTheToolsOwnMessage) {
  struct Case {
    std::vector<std::string> Args;
    long Granted;
  };
  const std::vector<Case> cases = {
      // The run's own state is the first allocation.
      {{"tolvex", "14", "-XYZ"}, 0},
      // A message of the engine is the second: refused while a step reports it.
      {{"tolvex", "-ClearError", "-Hall", "-T 3", "-Shelx", "-Schakal"}, 1},
      {{"tolvex", "-Hall", "P 5"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[1] + " after " + std::to_string(c.Granted));
    EXPECT_EXIT(RunStarved(c.Args, c.Granted), ::testing::ExitedWithCode(1),
                "^tolvex: Not enough core\n$");
  }
}

}  // namespace
