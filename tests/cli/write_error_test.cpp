// Output that cannot be written: a full device, a closed standard output and a
// reader that has gone all end the run with one message and status 1.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/cli_runner.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;
using tolvex_cli::Stdout;

namespace {

std::string WriteError(int error) {
  return std::string("tolvex: write error: ") + std::strerror(error) + "\n";
}

TEST(WriteErrors, LostOutputIsAFailure) {
  struct Case {
    std::vector<std::string> Args;
    Stdout Target;
    int Error;
  };
  const std::vector<Case> cases = {
      // Small enough to stay in the stream's buffer until the end of the run.
      {{"14"}, Stdout::Full, ENOSPC},
      {{"14"}, Stdout::Closed, EBADF},
      {{"14"}, Stdout::BrokenPipe, EPIPE},
      // Large enough to fail on the way, long before the end.
      {{"230", "-AllXYZ"}, Stdout::Full, ENOSPC},
      {{"230", "-AllXYZ"}, Stdout::Closed, EBADF},
      {{"230", "-AllXYZ"}, Stdout::BrokenPipe, EPIPE},
      {{"-ListTable"}, Stdout::BrokenPipe, EPIPE},
      {{"-CIF"}, Stdout::Full, ENOSPC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[0] + " to stream " + std::to_string(static_cast<int>(c.Target)));
    const CliResult r = RunCli(c.Args, c.Target);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, WriteError(c.Error));
  }
}

// The message that ends a run still comes first; the lost output is reported
// once, after it.
TEST(WriteErrors, ReportedOnceAfterTheMessageThatEndsTheRun) {
  const CliResult r = RunCli({"NoSuchGroup"}, Stdout::Full);
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "tolvex: Error: Unknown Space Group Symbol\n" + WriteError(ENOSPC));
}

// Nothing written means nothing lost: the usage text alone.
TEST(WriteErrors, NoneWhenNothingWasWritten) {
  const CliResult full = RunCli({}, Stdout::Full);
  const CliResult captured = RunCli({});
  EXPECT_EQ(full.Status, 1);
  EXPECT_EQ(full.Err, captured.Err);
  EXPECT_EQ(full.Err.find("write error"), std::string::npos);
}

}  // namespace
