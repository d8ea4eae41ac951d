// Command-line behaviour of the whole tool: usage text, option matching,
// table requests, the echo line and the exit statuses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/cli_runner.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;
using tolvex_cli::SplitLines;

namespace {

// The complete expected text, compared character by character: on standard error for misuse, on
// standard output for --help and -h. A change to the tool's usage text, even in its blanks, has to
// be repeated here.
std::string UsageText() {
  const std::string p = "tolvex";
  return "usage: " + p + " [options] [SpaceGroupName_or_# [SpaceGroupName_or_#]]\n"
         "  -Hall|VolA|VolI   select conventions\n"
         "  -ListTable[=#]    print [parts of] internal table\n"
         "  -CIF              print internal table in CIF format\n"
         "  -XYZ              print something like \"-x, y+1/2, z\"\n"
         "  -AllXYZ           print all symmetry operations\n"
         "  -Maple            print symmetry matrices in Maple format\n"
         "  -Space            print symmetry file for AVS SpaceModule\n"
         "  -Shelx            print Shelx LATT & SYMM cards\n"
         "  -Schakal          print Schakal DU & SY cards\n"
         "  -hklList          print simple hkl listing\n"
         "  -Standard         compute transformation to \"standard\" setting\n"
         "  -UnitCell=\"a..g\"  unit cell constants a, b, c, alpha, beta, gamma\n"
         "  -v                be more verbose\n"
         "  -Verify           debug option: verify transformations\n"
         "  -ClearError       debug option: clear errors and continue\n"
         "  -Ops              symbols are lists of operations (\"x,y,z; -x,-y,z\")\n"
         "  -Read             symbols are CIF or SHELX files (- for standard input)\n"
         "\n"
         "examples: " + p + " 68\n"
         "          " + p + " C2/m:c2 -XYZ\n"
         "          " + p + " \"Oh^3\" -Shelx\n"
         "          " + p + " -Hall \"-F 4y 2\" -Standard\n"
         "          " + p + " -VolI 15 -VolA 15\n"
         "          " + p + " -ListTable=68\n"
         "          " + p + " -Ops \"x,y,z; -x,y+1/2,-z+1/2\" -Standard\n"
         "          " + p + " -Read structure.cif -Standard\n";
}

// Table rows of the -ListTable listing begin with a blank and the number in
// three columns; the help text and heading lines do not.
int CountTableRows(const std::string& out) {
  int rows = 0;
  // The number is right-aligned, so its last digit stands at index 3: the 4 of "  14:b1", the 6 of
  // " 146:R". In "  Extensions" and "  Number" that place holds a letter, in the ruler line a
  // dash. The length test comes first so that short and empty lines are not indexed.
  for (const std::string& line : SplitLines(out))
    if (line.size() > 4 && line[0] == ' ' && line[3] >= '0' && line[3] <= '9') ++rows;
  return rows;
}

TEST(CommandLine, UsageTextForEveryMisuse) {
  // The range ends just outside 1 to 230, text after the number, missing values, an option without
  // a symbol and a third symbol all count as misuse.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"-ListTable=0"},
      {"-ListTable=231"},
      {"-ListTable=68x"},
      {"-ListTable=68 "},
      {"-ListTable="},
      {"-ListTablex"},
      {"-UnitCell="},
      {"-UnitCell=abc", "P1"},
      {"-XYZ"},
      {"P1", "P-1", "P2"},
  };
  for (const auto& args : cases) {
    std::string joined;
    // Brackets make blanks visible in a failure message, which tells "-ListTable=68 " from a valid
    // request.
    for (const auto& a : args) joined += "[" + a + "]";
    SCOPED_TRACE(joined);
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.Status, 1);
    // Standard output must stay empty, so not even the echo line may come before the usage text.
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, UsageText());
  }
}

// The conventions a newcomer tries first answer on standard output with status
// 0, wherever they stand and whatever else the command line holds; the usage
// text is the one the misuses print.
TEST(CommandLine, HelpAndVersion) {
  const std::string version = "tolvex " + std::string(TOLVEX_VERSION) + "\n";
  // A help request also wins over a lone -Hall or -XYZ that has no symbol. With --version ahead of
  // -h, only the version is printed.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--help"}, UsageText()},
      {{"-h"}, UsageText()},
      {{"68", "-XYZ", "--help"}, UsageText()},
      {{"-Hall", "-h"}, UsageText()},
      {{"--version"}, version},
      {{"P21/c", "--version", "-h"}, version},
  };
  for (const auto& [args, expected] : cases) {
    std::string joined;
    for (const auto& a : args) joined += "[" + a + "]";
    SCOPED_TRACE(joined);
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, expected);
    EXPECT_EQ(r.Err, "");
  }
}

TEST(CommandLine, WholeTableListing) {
  const CliResult r = RunCli({"-ListTable"});
  ASSERT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "");
  const std::vector<std::string> lines = SplitLines(r.Out);
  // Stops the test before the fixed indices up to 21 are read from a shorter listing.
  ASSERT_GE(lines.size(), 22u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "  Extensions");
  EXPECT_EQ(lines[20], "  Number   Schoenflies   Hermann-Mauguin             Hall");
  EXPECT_EQ(lines[21], "  ------   -----------   ---------------             ----");
  EXPECT_EQ(CountTableRows(r.Out), 530);
  // 22 heading lines, 530 rows and one closing blank line make 553, so a stray line that the row
  // count does not recognise still fails the test.
  EXPECT_EQ(lines.size(), 22u + 530u + 1u);
  EXPECT_EQ(lines.back(), "");
  for (const char* example :
       {"   1        C1^1          P1                           P 1",
        "  14:b1     C2h^5         P21/c:b1 = P121/c1          -P 2ybc",
        "  14:c3     C2h^5         P21/c:c3 = P1121/b = P21/b  -P 2bc",
        "  48:1      D2h^2         Pnnn:1                       P 2 2 -1n",
        " 146:R      C3^4          R3:R                         P 3*",
        " 151        D3^3          P3112                        P 31 2c (0 0 1)"}) {
    // Whole lines are compared, which fixes the column positions as well as the names.
    bool found = false;
    for (const auto& line : lines) found = found || line == example;
    EXPECT_TRUE(found) << example;
  }
}

TEST(CommandLine, TableListingUnderConventionsAndForOneNumber) {
  struct Case {
    std::vector<std::string> Args;
    int Rows;
    bool Heading;
  };
  // A convention narrows the 530 rows to 306 or 274, whether it stands before or after -ListTable,
  // and -Vol1 gives the same count as -VolI. A request for one number prints its rows without the
  // heading.
  const std::vector<Case> cases = {
      {{"-VolA", "-ListTable"}, 306, true},
      {{"-ListTable", "-VolI"}, 274, true},
      {{"-Vol1", "-listtable"}, 274, true},
      {{"-ListTable=68"}, 12, false},
      {{"-LISTTABLE=68"}, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[0] + " " + c.Args.back());
    const CliResult r = RunCli(c.Args);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(CountTableRows(r.Out), c.Rows);
    EXPECT_EQ(r.Out.find("  Extensions") != std::string::npos, c.Heading);
  }
}

TEST(CommandLine, CifListing) {
  const CliResult r = RunCli({"-cif"});
  ASSERT_EQ(r.Status, 0);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(r.Out.rfind("data_ notation\n\nloop_\n", 0), 0u);
  // Blanks inside a symbol become underscores and the leading blank of a Hall symbol is dropped: "
  // P 31 2c (0 0 1)" is written P_31_2c_(0_0_1).
  for (const char* row : {"     14:b1     C2h^5   P_1_21/c_1    -P_2ybc\n",
                          "    146:H      C3^4    R_3:H          R_3\n",
                          "    151        D3^3    P_31_1_2       P_31_2c_(0_0_1)\n",
                          "    222:1      Oh^2    P_n_-3_n:1     P_4_2_3_-1n\n"})
    EXPECT_NE(r.Out.find(row), std::string::npos) << row;
}

TEST(CommandLine, EchoLineQuotesArgumentsWithWhiteSpace) {
  const CliResult r = RunCli({"-Hall", " P 2\"yb", "-ClearError"});
  const std::vector<std::string> lines = SplitLines(r.Out);
  ASSERT_FALSE(lines.empty());
  // The argument with blanks is put in double quotes, and its own double quote is shown as a plus
  // sign so that it cannot end the quoted text early. The other arguments stay bare.
  EXPECT_EQ(lines[0], "# " + tolvex_cli::BinaryPath() + " -Hall \" P 2+yb\" -ClearError");
}

TEST(CommandLine, SpaceSuppressesTheEchoLine) {
  const CliResult r = RunCli({"P1", "-space"});
  EXPECT_EQ(r.Status, 0);
  // The search covers the whole output, so any other line containing a # would fail here too.
  EXPECT_EQ(r.Out.find("#"), std::string::npos);
  EXPECT_EQ(r.Out.find("Space Group"), std::string::npos);
}

TEST(CommandLine, UnknownSymbolEndsOnStandardError) {
  // The first is a Hall symbol given without -Hall, and 231 is one past the last space-group
  // number. A leading minus does not turn the first into a misuse: the message is about the
  // symbol, not the usage text.
  for (const char* symbol : {"-F 4y 2", "231", "H3"}) {
    SCOPED_TRACE(symbol);
    const CliResult r = RunCli({symbol});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "tolvex: Error: Unknown Space Group Symbol\n");
  }
}

TEST(CommandLine, OptionsMatchWholeArgumentsInAnyCase) {
  // -verify is -Verify, not -v: it lists no operations.
  const CliResult verify = RunCli({"-verify", "P1"});
  EXPECT_EQ(verify.Status, 0);
  EXPECT_EQ(verify.Out.find("#List"), std::string::npos);
  // The #List heading serves as the sign that operations were listed: -V must print it as -v does,
  // while -verify above must not.
  const CliResult verbose = RunCli({"-V", "P1"});
  EXPECT_NE(verbose.Out.find("#List     1"), std::string::npos);
  // The symbol is in lower case as well, so p1 has to be found as P1. Its single operation follows
  // the heading after one blank line.
  const CliResult xyz = RunCli({"-xyZ", "p1"});
  EXPECT_NE(xyz.Out.find("#List     1\n\nx, y, z\n\n"), std::string::npos);
}

}  // namespace
