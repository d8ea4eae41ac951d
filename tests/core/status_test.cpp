// The status a caller owns: empty while all is well, and only the first of
// several failures kept, so the message names what went wrong first.
#include "core/status.h"

#include <gtest/gtest.h>

namespace tolvex {
namespace {

TEST(Status, FirstMessageWins) {
  Status status;
  EXPECT_FALSE(Failed(status));
  RecordSgError(status, "first");
  RecordSgError(status, "second");
  EXPECT_TRUE(Failed(status));
  EXPECT_EQ(status.Message, "first");
}

}  // namespace
}  // namespace tolvex
