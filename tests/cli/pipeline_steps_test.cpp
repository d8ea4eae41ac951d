// The comparison of two settings when their changes of basis cannot be
// combined into whole twelfths and seventy-seconds.
#include <gtest/gtest.h>

#include <memory>

#include "cli/pipeline.h"

namespace tolvex {
namespace {

RTMx Diagonal(int d, const Vec3& t) { return RTMx{{d, 0, 0, 0, d, 0, 0, 0, d}, t}; }

// A half-unit rotation applied to a translation of 1/72 gives 1/144 of a cell,
// which no change of basis in seventy-seconds can express: a failure, and the
// run must not report success.
TEST(CompareSettings, UncombinableChangesOfBasisEndWithStatusOne) {
  const auto state = std::make_unique<RunState>();
  RunState& run = *state;
  run.Options.SettingCount = 2;
  for (SettingEntry& entry : run.Options.Settings) {
    entry.ReferenceRow = &TabSgName[0];
    entry.CBMx = entry.InvCBMx = Diagonal(12, {0, 0, 0});
  }
  run.Options.Settings[0].CBMx = Diagonal(12, {1, 0, 0});
  run.Options.Settings[1].InvCBMx = RTMx{{6, 0, 0, 0, 12, 0, 0, 0, 12}, {0, 0, 0}};
  testing::internal::CaptureStdout();
  const int status = CompareSettings(run);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out,
            "\nChange of Basis Setting A -> Setting B:\n"
            "tolvex: Internal Error: Can't combine CBMx's\n\n");
  EXPECT_FALSE(Failed(run.Failure));
}

}  // namespace
}  // namespace tolvex
