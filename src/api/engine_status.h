// The bridge from the engine's failures to the library's results: the status
// of a call becomes an Error value with the message the command line prints.
#pragma once

#include "core/status.h"
#include "tolvex/result.h"

namespace tolvex {

// For an engine call that returned its failure value: records the message the
// command line prints when the call left none in status.
void RequireFailureMessage(Status& status);

// The status of a failed call as an error value.
Error ToError(const Status& status, int position = 0);

}  // namespace tolvex
