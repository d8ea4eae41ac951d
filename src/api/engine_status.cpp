// The bridge from the engine's failures to the library's results: the status
// of a call becomes an Error value with the message the command line prints.
#include "api/engine_status.h"

namespace tolvex {

void RequireFailureMessage(Status& status) {
  RecordSgError(status, "Internal Error: SgError not set but should be");
}

Error ToError(const Status& status, int position) { return Error{status.Message, position}; }

}  // namespace tolvex
