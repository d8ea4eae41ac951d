// Every table setting with every output option at once and a unit cell of its
// crystal system: the whole tool must run through without an error.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/row_helpers.h"
#include "support/cli_runner.h"
#include "data/setting_table.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;

namespace {

// As few values as the crystal system needs: triclinic all six; monoclinic
// a, b, c and the monoclinic angle; orthorhombic the lengths; tetragonal,
// trigonal and hexagonal a and c, or on rhombohedral axes a and the angle in
// degrees; cubic a alone.
std::string UnitCellFor(const tolvex::TabSgNameRow& row) {
  const int n = row.Number;
  if (n <= 2) return "-UnitCell=5 6 7 80 85 95";
  if (n <= 15) return "-UnitCell=5 6 7 100";
  if (n <= 74) return "-UnitCell=5 6 7";
  if (n <= 167 && n >= 143 && std::strcmp(row.Extension, "R") == 0) return "-UnitCell=6 60";
  if (n <= 194) return "-UnitCell=4 7";
  return "-UnitCell=10";
}

// Numbers first..last, so that ctest can run the ranges side by side.
class SweepRange : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SweepRange, EverySettingWithEveryOutputRunsClean) {
  std::vector<std::string> failures;
  for (const tolvex::TabSgNameRow& row : tolvex::SettingRows()) {
    if (row.Number < GetParam().first || row.Number > GetParam().second) continue;
    const std::string symbol = tolvex::RowKey(&row);
    const std::string cell = UnitCellFor(row);
    const CliResult r = RunCli({symbol, "-XYZ", "-v", "-AllXYZ", "-Maple", "-Space", "-Shelx",
                                "-Schakal", "-hklList", "-Standard", "-Verify", cell});
    std::string problem;
    if (r.Status != 0)
      problem = "exit status " + std::to_string(r.Status);
    else if (!r.Err.empty())
      problem = "standard error: " + r.Err;
    else if (r.Out.find("tolvex: ") != std::string::npos)
      problem = "error line: " + r.Out.substr(r.Out.find("tolvex: "), 80);
    if (!problem.empty()) failures.push_back(symbol + " " + cell + ": " + problem);
  }
  std::string report;
  for (std::size_t i = 0; i < failures.size() && i < 30; ++i) report += failures[i] + "\n";
  EXPECT_TRUE(failures.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(AllNumbers, SweepRange,
                         ::testing::Values(std::make_pair(1, 8), std::make_pair(9, 12),
                                           std::make_pair(13, 15), std::make_pair(16, 60),
                                           std::make_pair(61, 75), std::make_pair(76, 142),
                                           std::make_pair(143, 194), std::make_pair(195, 230)));

}  // namespace
