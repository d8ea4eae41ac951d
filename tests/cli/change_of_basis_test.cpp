// Changes of basis from the command line: every setting to its reference
// setting, every pair of settings of one group, verification and unit cells.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "data/setting_table.h"
#include "support/row_helpers.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;

namespace {


std::vector<const tolvex::TabSgNameRow*> RowsOf(int number) {
  std::vector<const tolvex::TabSgNameRow*> rows;
  for (const tolvex::TabSgNameRow& row : tolvex::TabSgName)
    if (row.HallSymbol != nullptr && row.Number == number) rows.push_back(&row);
  return rows;
}

// The reference setting of a number is its first row, except that rows on
// hexagonal axes with an R lattice give way to the rhombohedral-axes row.
const tolvex::TabSgNameRow* ReferenceRowOf(int number) {
  for (const tolvex::TabSgNameRow* row : RowsOf(number))
    if (row->HallSymbol[1] != 'R') return row;
  return nullptr;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

std::string Problem(const CliResult& r, int verifications) {
  if (r.Status != 0) return "exit status " + std::to_string(r.Status);
  if (!r.Err.empty()) return "standard error: " + r.Err;
  if (r.Out.find("tolvex: ") != std::string::npos) return "error in output";
  if (Count(r.Out, "Verify O.K.") != verifications) return "verifications";
  if (r.Out.find("Change of Basis Setting A -> Setting B:\n") == std::string::npos)
    return "no change of basis from A to B";
  return "";
}

void ReportFailures(const std::vector<std::string>& failures) {
  std::string report;
  for (std::size_t i = 0; i < failures.size() && i < 30; ++i) report += failures[i] + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " failures:\n" << report;
}

// Numbers first..last, so that ctest can run the ranges side by side.
class NumberRange : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(NumberRange, EverySettingReachesItsReferenceAndVerifies) {
  std::vector<std::string> failures;
  for (int number = GetParam().first; number <= GetParam().second; ++number) {
    const tolvex::TabSgNameRow* reference = ReferenceRowOf(number);
    const std::string referenceLine =
        "Change of Basis => Reference Setting  " + tolvex::RowKey(reference) + "  ";
    for (const tolvex::TabSgNameRow* row : RowsOf(number)) {
      const std::string symbol = tolvex::RowKey(row);
      const CliResult r = RunCli({symbol, "-Standard", "-Verify"});
      std::string problem = Problem(r, 3);
      if (problem.empty() && Count(r.Out, referenceLine) != 2) problem = "reference row";
      if (!problem.empty()) failures.push_back(symbol + " -Standard -Verify: " + problem);
    }
  }
  ReportFailures(failures);
}

TEST_P(NumberRange, EveryPairOfSettingsOfOneGroupVerifies) {
  std::vector<std::string> failures;
  for (int number = GetParam().first; number <= GetParam().second; ++number) {
    const std::vector<const tolvex::TabSgNameRow*> rows = RowsOf(number);
    for (const tolvex::TabSgNameRow* a : rows)
      for (const tolvex::TabSgNameRow* b : rows) {
        const std::string symbolA = tolvex::RowKey(a);
        const std::string symbolB = tolvex::RowKey(b);
        const std::string problem = Problem(RunCli({symbolA, symbolB, "-Verify"}), 3);
        if (!problem.empty()) failures.push_back(symbolA + " " + symbolB + ": " + problem);
      }
  }
  ReportFailures(failures);
}

// The text between two markers of an output, empty when either is missing.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const auto start = text.find(from);
  if (start == std::string::npos) return "";
  const auto end = text.find(to, start + from.size());
  if (end == std::string::npos) return "";
  return text.substr(start + from.size(), end - start - from.size());
}

// The reference setting that -Standard appends as setting B is described
// exactly as it is when given alone, listing, exports, reflections and
// verification included: whether setting A is that setting (and B repeats
// A's work) or not.
TEST_P(NumberRange, TheAppendedReferenceReadsAsItDoesAlone) {
  std::vector<std::string> failures;
  for (int number = GetParam().first; number <= GetParam().second; ++number) {
    const std::vector<std::string> options = {"-Standard", "-Verify", "-v",
                                              "-hklList", "-AllXYZ",  "-Shelx"};
    std::vector<std::string> alone = {tolvex::SchoenfliesName(number)};
    alone.insert(alone.end(), options.begin(), options.end());
    const std::string expected = Between(RunCli(alone).Out, "Setting A:\n\n", "\nSetting B:\n\n");
    for (const tolvex::TabSgNameRow* row : RowsOf(number)) {
      std::vector<std::string> args = {tolvex::RowKey(row)};
      args.insert(args.end(), options.begin(), options.end());
      const std::string appended =
          Between(RunCli(args).Out, "Setting B:\n\n", "\nChange of Basis Setting A -> Setting B:");
      if (expected.empty() || appended != expected) failures.push_back(tolvex::RowKey(row));
    }
  }
  ReportFailures(failures);
}

INSTANTIATE_TEST_SUITE_P(AllNumbers, NumberRange,
                         ::testing::Values(std::make_pair(1, 8), std::make_pair(9, 12),
                                           std::make_pair(13, 15), std::make_pair(16, 60),
                                           std::make_pair(61, 75), std::make_pair(76, 142),
                                           std::make_pair(143, 194), std::make_pair(195, 230)));

TEST(ChangeOfBasis, SettingsOfDifferentGroupsAreNotCompared) {
  const CliResult r = RunCli({"P21/c", "C2/c", "-Verify"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out.find("Setting A -> Setting B"), std::string::npos);
  EXPECT_EQ(Count(r.Out, "Verify O.K."), 2);
}

TEST(ChangeOfBasis, ReferenceSettingExamples) {
  struct Case {
    std::vector<std::string> Args;
    std::string Expected;
  };
  const std::vector<Case> cases = {
      // A triclinic group in a C-centred cell.
      {{"-Hall", "-C 1", "-Standard", "-v"},
       "Change of Basis => Reference Setting  2  Ci^1  P-1  -P 1\n"
       "   CBMx = x+y, x-y, -z\n"
       "InvCBMx = 1/2*x+1/2*y, 1/2*x-1/2*y, -z\n"},
      // R3 on hexagonal axes goes to rhombohedral axes.
      {{"-Hall", " R 3", "-Standard", "-v"},
       "Change of Basis => Reference Setting  146:R  C3^4  R3:R   P 3*\n"
       "   CBMx = x+z, -x+y+z, -y+z\n"
       "InvCBMx = 2/3*x-1/3*y-1/3*z, 1/3*x+1/3*y-2/3*z, 1/3*x+1/3*y+1/3*z\n"},
      // P-1 with its inversion at 1/4,1/4,1/4: the origin moves by 3/4 (written -1/4).
      {{"-Hall", " P -1n", "-Standard", "-v"},
       "Change of Basis => Reference Setting  2  Ci^1  P-1  -P 1\n"
       "   CBMx = x-1/4, y-1/4, z-1/4\n"
       "InvCBMx = x+1/4, y+1/4, z+1/4\n"},
      // A group in its reference setting.
      {{"Pnma", "-Standard", "-Verify"},
       "Change of Basis => Reference Setting  62  D2h^16  Pnma  -P 2ac 2n\n"
       "   CBMx = x, y, z\n"
       "InvCBMx = x, y, z\n"
       "Verify O.K.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[1]);
    const CliResult r = RunCli(c.Args);
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find(c.Expected), std::string::npos) << r.Out;
  }
}

// The cubic groups of point groups 23 and m-3 have two orientations of their
// axes; a setting on the other one still reaches its reference setting.
TEST(ChangeOfBasis, CubicSettingOnSwappedAxes) {
  const CliResult r = RunCli({"-Hall", " P 2ac 2n 3auw -1ab (-1 0 1)", "-Standard", "-Verify"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out.find("tolvex: "), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("Space Group  205  Th^6  Pa-3  -P 2ac 2ab 3\n"), std::string::npos);
  EXPECT_EQ(Count(r.Out, "Verify O.K."), 3);
}

TEST(ChangeOfBasis, StandardAppendsTheReferenceAsSettingB) {
  const CliResult r = RunCli({"P21/n", "-Standard"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_NE(r.Out.find("Setting A:\n\nSpace Group  14:b2  "), std::string::npos);
  EXPECT_NE(r.Out.find("\n\nSetting B:\n\nSpace Group  14:b1  "), std::string::npos);
  EXPECT_NE(r.Out.find("\nChange of Basis Setting A -> Setting B:\n   CBMx = "), std::string::npos);
}

TEST(UnitCells, CompletedForTheCrystalSystemAndCarriedToSettingB) {
  struct Case {
    std::vector<std::string> Args;
    std::string CellA;
    std::string CellB;
  };
  const std::vector<Case> cases = {
      {{"-UnitCell=10", "Pm-3m", "Pm-3m"}, "10 10 10 90 90 90", "10 10 10 90 90 90"},
      {{"-UnitCell=4 7", "P4", "P4"}, "4 4 7 90 90 90", "4 4 7 90 90 90"},
      {{"-UnitCell=3 4 5 80 80 80", "P6", "P6"}, "3 3 5 90 90 120", "3 3 5 90 90 120"},
      {{"-UnitCell=6 60", "146:R", "146:R"}, "6 6 6 60 60 60", "6 6 6 60 60 60"},
      {{"-UnitCell=5 6 7 100", "P21/c", "P21/c"}, "5 6 7 90 100 90", "5 6 7 90 100 90"},
      {{"-UnitCell=-1 2 3 90 90 90", "P1", "P1"}, "-1 2 3 90 90 90", "1 2 3 90 90 90"},
      // Hexagonal axes a = 10, c = 20 on rhombohedral axes:
      // a_r = sqrt(a^2/3 + c^2/9), cos alpha_r = (2c^2 - 3a^2) / (2c^2 + 6a^2).
      {{"-UnitCell=10 20", "146:H", "146:R"}, "10 10 20 90 90 120",
       "8.81917 8.81917 8.81917 69.0752 69.0752 69.0752"},
      {{"-unitcell=10 20", "-VolI", "146:H", "-Standard"}, "10 10 20 90 90 120",
       "8.81917 8.81917 8.81917 69.0752 69.0752 69.0752"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
    const CliResult r = RunCli(c.Args);
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("\n\nSetting A UnitCell  " + c.CellA + "\nSetting B UnitCell  " + c.CellB +
                         "\n\n"),
              std::string::npos)
        << r.Out;
  }
}

TEST(UnitCells, ImpossibleCellsEndTheRun) {
  struct Case {
    std::vector<std::string> Args;
    const char* Message;
  };
  const std::vector<Case> cases = {
      {{"-UnitCell=10 11", "Pm-3m", "Pm-3m"}, "tolvex: Error: Illegal UnitCell or SpaceGroup\n"},
      {{"-UnitCell=1 2 3 90 90 0", "P1", "P1"}, "tolvex: Error: Illegal UnitCell\n"},
      {{"-UnitCell=1 2 3 90 90 0", "P1", "P1", "-ClearError"}, "tolvex: Error: Illegal UnitCell\n"},
      // An angle that is not a number is no right angle.
      {{"-UnitCell=6 nan", "146:R", "146:H"}, "tolvex: Error: Illegal UnitCell\n"},
      {{"-UnitCell=1 2 3 90 90 inf", "P1", "P1"}, "tolvex: Error: Illegal UnitCell\n"},
      // Lengths or a metric beyond double range, in cell A or on the way to cell B.
      {{"-UnitCell=inf 6 7 100", "P21/c", "P21/n"}, "tolvex: Error: Illegal UnitCell\n"},
      {{"-UnitCell=nan 6 7 100", "P21/c", "P21/n"}, "tolvex: Error: Illegal UnitCell\n"},
      {{"-UnitCell=1e308 6 7 90 100 90", "P21/c", "P21/n"}, "tolvex: Error: Illegal UnitCell\n"},
      {{"-UnitCell=1.3e154 6 1.3e154 100", "P21/c", "P21/n"}, "tolvex: Error: Illegal UnitCell\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[0]);
    const CliResult r = RunCli(c.Args);
    EXPECT_EQ(r.Status, 1);
    const std::string tail = c.Message;
    ASSERT_GE(r.Out.size(), tail.size());
    EXPECT_EQ(r.Out.substr(r.Out.size() - tail.size()), tail);
    EXPECT_EQ(r.Out.find("Setting A UnitCell"), std::string::npos);
  }
}

TEST(UnitCells, ValuesWithoutTwoSettingsHaveNoEffect) {
  const CliResult r = RunCli({"-UnitCell=1 2", "P1"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out.find("Setting A UnitCell"), std::string::npos);
}

}  // namespace
