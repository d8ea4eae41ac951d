// Lookup under each convention, the table listings, the CIF table and unit
// cells through the library, against what the command line prints for them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "tolvex/tolvex.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;
using tolvex_cli::SplitLines;

namespace {

// Runs the command line and calls the library on the same input, then compares the printed text
// with what the library returns. Lookups and table listings are repeated under the three
// conventions, which are passed to the program as leading options and to the library as an
// argument. Another test takes the rows out of the library's own listing and matches them by
// position with the settings it hands out. The cell test sends both sides through two groups and
// compares the cells in printed form.
struct ConventionOption {
  tolvex::Convention convention;
  std::vector<std::string> options;
};

// The list is built on the first call and lives until the program ends, so the tests can hold
// references into it.
const std::vector<ConventionOption>& Conventions() {
  static const std::vector<ConventionOption> conventions = {
      {tolvex::Convention::none, {}},
      {tolvex::Convention::vol_a, {"-VolA"}},
      {tolvex::Convention::vol_i, {"-VolI"}},
  };
  return conventions;
}

// The options come in by value, so appending the last argument leaves the shared convention list
// as it was.
std::vector<std::string> With(std::vector<std::string> options, const std::string& last) {
  options.push_back(last);
  return options;
}

// Monoclinic and rhombohedral groups are where the conventions part ways.
TEST(Tables, LookupUnderEachConvention) {
  const std::vector<std::string> symbols = {"3",   "5",   "C2",  "15",    "C2/c", "P21/c",
                                            "146", "R3",  "R-3", "R-3:R", "68",   "Oh^3",
                                            "P 1 1 21/b",  "C 1 2/c 1", "P2/m:a", "p21/c"};
  for (const ConventionOption& c : Conventions())
    for (const std::string& symbol : symbols) {
      const std::vector<std::string> args = With(c.options, symbol);
      SCOPED_TRACE(args.front() + " " + symbol);
      const CliResult cli = RunCli(args);
      const tolvex::Result<tolvex::Setting> setting = tolvex::find_setting(symbol, c.convention);
      // A symbol the program refuses under a convention must be refused by the library too, and
      // there is no output left to compare.
      if (cli.Status != 0) {
        EXPECT_FALSE(setting.ok());
        continue;
      }
      ASSERT_TRUE(setting.ok()) << setting.error().message;
      const std::vector<std::string> lines = SplitLines(cli.Out);
      // The setting is read from the second line, so the output needs at least two before it is
      // indexed.
      ASSERT_GT(lines.size(), 1u);
      EXPECT_EQ(lines[1], "Space Group  " + tolvex::format_setting(*setting));
    }
}

TEST(Tables, ListingsAndCif) {
  for (const ConventionOption& c : Conventions())
    for (const int number : {0, 3, 5, 68, 146, 167, 230}) {
      // Number 0 stands for the whole table: the program gets the bare option, and the library
      // gets 0 in its place.
      const std::vector<std::string> args =
          With(c.options, number == 0 ? "-ListTable" : "-ListTable=" + std::to_string(number));
      SCOPED_TRACE(args.front() + " " + args.back());
      const CliResult cli = RunCli(args);
      ASSERT_EQ(cli.Status, 0);
      const tolvex::Result<std::string> text = tolvex::format_table({number, c.convention});
      ASSERT_TRUE(text.ok()) << text.error().message;
      EXPECT_EQ(cli.Out, *text + "\n");
    }
  // A number past the last group, 230, still succeeds and gives empty text, since value() is
  // compared directly.
  EXPECT_EQ(tolvex::format_table({231, tolvex::Convention::none}).value(), "");
  const tolvex::Result<std::string> cif = tolvex::format_cif_table();
  ASSERT_TRUE(cif.ok()) << cif.error().message;
  EXPECT_EQ(RunCli({"-CIF"}).Out, *cif + "\n");
}

// The library's settings are the rows the listing prints: the whole table,
// in its order, with the symbol that finds each row again.
TEST(Tables, SettingsAreTheRowsOfTheListing) {
  const std::vector<tolvex::Setting> settings = tolvex::get_settings();
  std::vector<std::string> rows;
  // A row begins with a blank and has a digit in its fourth column; other lines are dropped. The
  // length test comes first so that index 3 exists.
  for (const std::string& line : SplitLines(tolvex::format_table().value()))
    if (line.size() > 4 && line[0] == ' ' && line[3] >= '0' && line[3] <= '9') rows.push_back(line);
  // The loop below uses one index for both lists, so unequal counts must stop the test here.
  ASSERT_EQ(rows.size(), settings.size());
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const tolvex::Setting& s = settings[i];
    SCOPED_TRACE(s.symbol());
    EXPECT_EQ(s.index, static_cast<int>(i));
    // The blanks on both sides make the match a whole word: " P2 " isn't found in a row that only
    // holds " P21 ".
    EXPECT_NE(rows[i].find(" " + s.symbol() + " "), std::string::npos) << rows[i];
    EXPECT_NE(rows[i].find("  " + s.schoenflies + " "), std::string::npos) << rows[i];
    // The Hall symbol ends the row, so it is compared with as many closing characters as it has
    // itself.
    EXPECT_EQ(rows[i].substr(rows[i].size() - s.hall.size()), s.hall);
    const tolvex::Result<tolvex::Setting> found = tolvex::find_setting(s.symbol());
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(*found, s);
    // The full symbol keeps its parts apart with blanks and leaves out anything written after a
    // colon, such as the 2 of "Fd-3m:2".
    EXPECT_NE(s.hermann_mauguin.find(' '), std::string::npos);
    EXPECT_EQ(s.hermann_mauguin.find(':'), std::string::npos);
  }
  EXPECT_EQ(settings[tolvex::find_setting("P21/c")->index].hermann_mauguin, "P 1 21/c 1");
}

// Six significant digits must match the program's own format, because the lines are compared as
// text.
std::string CellLine(char setting, const tolvex::Cell& cell) {
  char line[160];
  std::snprintf(line, sizeof line, "Setting %c UnitCell  %.6g %.6g %.6g %.6g %.6g %.6g", setting,
                cell.a, cell.b, cell.c, cell.alpha, cell.beta, cell.gamma);
  return line;
}

// The same numbers are held twice: as the text typed for the program and as the values given to
// the library.
struct CellCase {
  std::string a, b, typed;
  std::vector<double> values;
};

TEST(Tables, CellsCarriedBetweenSettings) {
  // How many values are given depends on the first group: one length for cubic Fm-3m, a and c for
  // R-3:H, a and alpha for R-3:R.
  const std::vector<CellCase> cases = {
      {"P21/c", "P21/n", "5 6 7 100", {5, 6, 7, 100}},
      {"P21/c", "P 1 1 21/a", "5 6 7 80 100 90", {5, 6, 7, 80, 100, 90}},
      {"R-3:H", "R-3:R", "5 12", {5, 12}},
      {"R-3:R", "R-3:H", "5 80", {5, 80}},
      {"P4/n:1", "P4/n:2", "4 6", {4, 6}},
      {"Fm-3m", "225", "5", {5}},
      {"C2/m:c1", "C2/m:b1", "5 6 7 100", {5, 6, 7, 100}},
      {"Pnma", "62:cab", "5 6 7", {5, 6, 7}},
      {"P-1", "2", "5 6 7 80 85 95", {5, 6, 7, 80, 85, 95}},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.a + " " + c.b + " " + c.typed);
    const CliResult cli = RunCli({c.a, c.b, "-UnitCell=" + c.typed});
    ASSERT_EQ(cli.Status, 0);
    const std::vector<std::string> lines = SplitLines(cli.Out);
    // The checks below count back from the end as far as the fourth line, so shorter output must
    // stop the test first.
    ASSERT_GT(lines.size(), 4u);
    const tolvex::Result<tolvex::Group> a = tolvex::find_group(c.a);
    const tolvex::Result<tolvex::Group> b = tolvex::find_group(c.b);
    ASSERT_TRUE(a.ok() && b.ok());
    const tolvex::Result<tolvex::ChangeOfBasis> change = tolvex::find_change_of_basis(*a, *b);
    ASSERT_TRUE(change.ok()) << change.error().message;
    // The short list becomes a full cell of the first group, and only that full cell can be
    // carried over by the change of basis.
    const tolvex::Result<tolvex::Cell> cellA = tolvex::complete_cell(*a, c.values);
    ASSERT_TRUE(cellA.ok()) << cellA.error().message;
    const tolvex::Result<tolvex::Cell> cellB = tolvex::apply(*change, *a, *cellA);
    ASSERT_TRUE(cellB.ok()) << cellB.error().message;
    // An empty line, the two cells, and the empty line that ends the run.
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3], CellLine('A', *cellA));
    EXPECT_EQ(lines[lines.size() - 2], CellLine('B', *cellB));
    EXPECT_EQ(lines[lines.size() - 1], "");
  }
}

}  // namespace
