// The single error slot through which every routine reports a failure, and the
// calls that print a pending message or end the run.
#include "core/error.h"

#include <cstdio>
#include <cstdlib>

namespace tolvex {

const char* SgError = nullptr;

namespace {

constexpr const char* ProgramName = "tolvex";

[[noreturn]] void ExitProcess(int status) { std::exit(status); }

ExitHandler CurrentExitHandler = nullptr;

}  // namespace

void RecordSgError(const char* message) {
  if (SgError == nullptr) SgError = message;
}

void ReportSgError(bool continueRun, bool mustBeSet) {
  if (mustBeSet && SgError == nullptr)
    RecordSgError("Internal Error: SgError not set but should be");
  if (SgError == nullptr) return;
  std::fprintf(stdout, "%s: %s\n", ProgramName, SgError);
  if (!continueRun) EndRun(1);
  SgError = nullptr;
}

void AbortWithMessage(const char* message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", ProgramName, message);
  EndRun(1);
}

void AbortNoMemory() { AbortWithMessage("Not enough core"); }

void EndRun(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  if (CurrentExitHandler != nullptr) CurrentExitHandler(status);
  ExitProcess(status);
}

void SetExitHandler(ExitHandler handler) { CurrentExitHandler = handler; }

}  // namespace tolvex
