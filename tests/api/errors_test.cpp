// Failures through the library come back as values with the command line's
// message (and the Hall-symbol position), and the next call with good input works.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "tolvex/tolvex.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;
using tolvex_cli::SplitLines;

namespace {

// The message of a run that ended with "tolvex: <message>" on a stream.
std::string CliMessage(const std::string& stream) {
  const std::vector<std::string> lines = SplitLines(stream);
  const std::string prefix = "tolvex: ";
  if (lines.empty() || lines.back().compare(0, prefix.size(), prefix) != 0) return "<none>";
  return lines.back().substr(prefix.size());
}

TEST(Errors, UnknownSymbolThenAGoodOne) {
  const std::vector<std::string> symbols = {"Pxx", "231", "0", "P21/c:x", "Oh^11", "P 21 21"};
  for (const std::string& symbol : symbols) {
    SCOPED_TRACE(symbol);
    const CliResult cli = RunCli({symbol});
    EXPECT_EQ(cli.Status, 1);
    const tolvex::Result<tolvex::Setting> setting = tolvex::find_setting(symbol);
    ASSERT_FALSE(setting.ok());
    EXPECT_EQ(setting.error().message, CliMessage(cli.Err));
    EXPECT_EQ(setting.error().position, 0);
    const tolvex::Result<tolvex::Group> group = tolvex::find_group(symbol);
    ASSERT_FALSE(group.ok());
    EXPECT_EQ(group.error().message, CliMessage(cli.Err));

    const tolvex::Result<tolvex::Group> good = tolvex::find_group("P21/c");
    ASSERT_TRUE(good.ok()) << good.error().message;
    EXPECT_EQ(good->hall_symbol(), "-P 2ybc");
  }
}

// The command line shows the symbol, a caret line whose dashes put the caret
// under the character at which reading stopped, and the bare message.
TEST(Errors, BadHallSymbolThenAGoodOne) {
  const std::vector<std::string> symbols = {"P 2 2 9", "Q 2",      "P 4 (0 0", "P 3 2x",
                                            "",        "P 6 2 3",  "-P 2y (1",  "P 2 -2 -2 -2 2"};
  for (const std::string& symbol : symbols) {
    SCOPED_TRACE("[" + symbol + "]");
    const CliResult cli = RunCli({"-Hall", symbol});
    const std::vector<std::string> lines = SplitLines(cli.Out);
    const tolvex::Result<tolvex::Group> group = tolvex::find_group_from_hall(symbol);
    if (cli.Status == 0) {
      // Read, though oddly spelt: the library reads it too.
      EXPECT_TRUE(group.ok()) << group.error().message;
      continue;
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "    " + symbol);
    ASSERT_FALSE(group.ok());
    EXPECT_EQ(group.error().message, lines[3]);
    EXPECT_EQ(std::string(static_cast<std::size_t>(group.error().position), '-') + "---^",
              lines[2]);

    const tolvex::Result<tolvex::Group> good = tolvex::find_group_from_hall("-P 2ybc");
    ASSERT_TRUE(good.ok()) << good.error().message;
    EXPECT_EQ(good->order(), 4);
  }
}

struct CellCase {
  std::string a, b;  // two settings of one group
  std::string typed;  // the -UnitCell= values
  std::vector<double> values;
};

// Cells the crystal system cannot take, and cells that span no volume, fail
// with the command line's message; a good cell afterwards goes through.
TEST(Errors, ImpossibleCellThenAGoodOne) {
  const std::vector<CellCase> cases = {
      {"P21/c", "P21/n", "5 6 7 90 180 90", {5, 6, 7, 90, 180, 90}},
      {"P21/c", "P21/n", "5 6", {5, 6}},
      {"P-1", "2", "5 6 7", {5, 6, 7}},
      {"Fm-3m", "225", "5 6 7 90 90", {5, 6, 7, 90, 90}},
      {"P1", "P1", "5 6 7 150 150 150", {5, 6, 7, 150, 150, 150}},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.a + " " + c.typed);
    const CliResult cli = RunCli({c.a, c.b, "-UnitCell=" + c.typed});
    EXPECT_EQ(cli.Status, 1);
    const tolvex::Result<tolvex::Group> group = tolvex::find_group(c.a);
    ASSERT_TRUE(group.ok());
    const tolvex::Result<tolvex::Cell> cell = tolvex::complete_cell(*group, c.values);
    ASSERT_FALSE(cell.ok());
    EXPECT_EQ(cell.error().message, CliMessage(cli.Out));

    const tolvex::Result<tolvex::Cell> good = tolvex::complete_cell(*group, {5, 6, 7, 80, 100, 95});
    ASSERT_TRUE(good.ok()) << good.error().message;
    EXPECT_EQ(good->a, 5);
  }
}

// The empty group (a setting that is no row of the table) is refused by every
// call that needs a group, with a message instead of a crash.
TEST(Errors, EmptyGroupIsRefused) {
  tolvex::Setting outside;
  outside.index = tolvex::TableSettingCount;
  const tolvex::Group empty = tolvex::get_group(outside);
  EXPECT_EQ(empty.order(), 0);
  EXPECT_FALSE(tolvex::find_reference(empty).ok());
  EXPECT_FALSE(tolvex::format_listing(empty).ok());
  EXPECT_FALSE(tolvex::describe_reflection(empty, 1, 0, 0).ok());
  EXPECT_FALSE(tolvex::complete_cell(empty, {5}).ok());
  EXPECT_FALSE(tolvex::apply(tolvex::ChangeOfBasis(), empty).ok());
  EXPECT_EQ(tolvex::format_setting(outside), "");
}

}  // namespace
