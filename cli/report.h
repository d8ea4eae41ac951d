// What the user is told when a run goes wrong: the failure of a step, the
// usage text, a message that ends the run, and output that could not be written.
#pragma once

#include <cstdio>

#include "core/status.h"

namespace tolvex {

constexpr const char* ProgramName = "tolvex";

// Prints the message of a failed status as "tolvex: <message>" on standard
// output and empties the status. With mustBeSet on, a status that has not
// failed is first given an internal error, since the step said it failed.
// True when the run goes on: nothing had failed, or clearError (-ClearError)
// lets it continue; false when the run ends there with status 1.
bool ReportStatus(Status& status, bool clearError, bool mustBeSet);

// The state of standard output over a run: the reason of the first failed
// write, 0 while every write has succeeded.
struct OutputState {
  int WriteError = 0;
};

// Flushes standard output and remembers the reason when it has failed.
void FlushOutput(OutputState& output);

// Standard output flushed, then "tolvex: <message>" on standard error.
void ReportFatal(const char* message, OutputState& output);

// The usage text on standard error, after flushing standard output.
void PrintUsage(OutputState& output);
// The usage text on a stream: standard output for --help.
void WriteUsage(std::FILE* out);

// The exit status of a run that ends with `status`: standard output is
// flushed and checked, and output that could not be written ends the run with
// "tolvex: write error: <reason>" on standard error and status 1.
int FinishRun(int status, OutputState& output);

}  // namespace tolvex
