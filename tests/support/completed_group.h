// Test support for completed groups: a Hall symbol parsed into a record and
// brought into its completed form, any failure reported to the running test.
#pragma once

#include <gtest/gtest.h>

#include "group/completion.h"
#include "support/group_fixture.h"

namespace tolvex {
namespace testing {

// Parses and completes; false, after a test failure naming the message, when
// either step fails.
inline bool ParseAndComplete(GroupRecord& record, const char* hall) {
  Status status;
  record.Parse(hall, status);
  if (!Failed(status)) CompleteTolvex(record.Group, status);
  if (!Failed(status)) return true;
  ADD_FAILURE() << hall << ": " << status.Message;
  return false;
}

}  // namespace testing
}  // namespace tolvex
