// Carrying a message of the engine's error slot into a caller-owned status,
// for code written against the status that still calls routines using the slot.
#pragma once

#include "core/error.h"
#include "core/status.h"

namespace tolvex {

// Moves a pending message of the slot into the status: true when there was one.
inline bool EngineFailed(Status& status) {
  if (SgError == nullptr) return false;
  RecordSgError(status, SgError);
  SgError = nullptr;
  return true;
}

}  // namespace tolvex
