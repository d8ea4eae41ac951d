// The single error slot through which every routine reports a failure, and the
// calls that print a pending message or end the run.
#pragma once

namespace tolvex {

// The pending message, or null when none is pending. Messages are static texts
// or static buffers of the routine that recorded them; the slot owns nothing.
extern const char* SgError;

// Stores the message only when no message is pending: the first error wins.
void RecordSgError(const char* message);

// Prints a pending message as "tolvex: <message>" on standard output. With
// mustBeSet on, an empty slot is first filled with an internal error. With
// continueRun off the run then ends with status 1; with it on the slot is
// emptied and the call returns.
void ReportSgError(bool continueRun, bool mustBeSet);

// Flushes standard output, prints "tolvex: <message>" on standard error and
// ends the run with status 1.
[[noreturn]] void AbortWithMessage(const char* message);
[[noreturn]] void AbortNoMemory();

// Ends the run: flushes standard output and standard error and leaves through
// the exit handler (std::exit unless a test harness installed its own).
[[noreturn]] void EndRun(int status);

// An exit handler must not return (std::exit, or a longjmp out of the run).
using ExitHandler = void (*)(int status);
void SetExitHandler(ExitHandler handler);

}  // namespace tolvex
