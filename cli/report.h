// What the user is told when a run goes wrong: the failure of a step, the
// usage text, a message that ends the run, and the end of the run.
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

// Standard output flushed, then "tolvex: <message>" on standard error.
void ReportFatal(const char* message);

// The usage text on standard error, after flushing standard output.
void PrintUsage();

// The exit status of a run that ends with `status`, once standard output is flushed.
int FinishRun(int status);

}  // namespace tolvex
