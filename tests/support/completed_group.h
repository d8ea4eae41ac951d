// Test support for completed groups: a Hall symbol parsed into a record and
// brought into its completed form, any failure reported to the running test.
#pragma once

#include <gtest/gtest.h>

#include "core/error.h"
#include "group/completion.h"
#include "support/group_fixture.h"

namespace tolvex {
namespace testing {

// Parses and completes; false, after a test failure naming the message, when
// either step fails.
inline bool ParseAndComplete(GroupRecord& record, const char* hall) {
  record.Parse(hall);
  if (SgError == nullptr) CompleteTolvex(record.Group);
  if (SgError == nullptr) return true;
  ADD_FAILURE() << hall << ": " << SgError;
  return false;
}

}  // namespace testing
}  // namespace tolvex
