// Option matching, the reading of the -ListTable= and -UnitCell= values, and
// the result of reading a whole command line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace tolvex {
namespace {

// Each row runs one argument through both comparisons. A longer argument such as -verify fails the
// whole match with -v yet passes the prefix match, so a caller has to pick the right function to
// keep the two options apart.
TEST(OptionMatching, WholeArgumentOrPrefixIgnoringCase) {
  struct Case {
    const char* Argument;
    const char* Option;
    // Zero means a match. A Whole of -1 also pins that exact return value, while 1 asks only for
    // something other than zero; Prefix is checked only for zero or not.
    int Whole;
    int Prefix;
  };
  const std::vector<Case> cases = {
      {"-Hall", "-Hall", 0, 0},       {"-HALL", "-Hall", 0, 0},
      {"-hall", "-Hall", 0, 0},       {"-Hallx", "-Hall", 1, 0},
      {"-Hal", "-Hall", -1, -1},      {"-verify", "-v", 1, 0},
      {"-ListTable=5", "-ListTable", 1, 0},
      {"", "-v", -1, -1},             {"\xff", "-v", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Argument);
    EXPECT_EQ(CompareNoCase(c.Argument, c.Option) == 0, c.Whole == 0);
    EXPECT_EQ(CompareNoCasePrefix(c.Argument, c.Option) == 0, c.Prefix == 0);
    if (c.Whole == -1) {
      EXPECT_EQ(CompareNoCase(c.Argument, c.Option), -1);
    }
  }
}

TEST(OptionValues, ListTableTakesExactlyOneIntegerInRange) {
  struct Case {
    const char* Text;
    int Result;
    int Request;
  };
  const std::vector<Case> cases = {
      {"68", 0, 68},   {"1", 0, 1},      {"230", 0, 230},   {" 14", 0, 14},  {"+7", 0, 7},
      {"0", -1, 0},    {"231", -1, 0},   {"-5", -1, 0},     {"68x", -1, 0},  {"68 ", -1, 0},
      {"", -1, 0},     {"x", -1, 0},     {"99999999999999999999", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    // Starts at 0 for each case, so a rejected value such as 231 must give -1 and still leave 0
    // here.
    int request = 0;
    EXPECT_EQ(ParseListTableValue(c.Text, request), c.Result);
    EXPECT_EQ(request, c.Request);
  }
}

TEST(OptionValues, UnitCellCountsValuesAndTurnsAnglesIntoRadians) {
  std::array<double, MaxUnitCellValues> v{};
  EXPECT_EQ(ParseUnitCellValues("5 6 7 100", v), 4);
  EXPECT_EQ(v[0], 5.0);
  EXPECT_EQ(v[2], 7.0);
  // Exact equality holds only if the parser forms the same double product, degrees times this
  // factor; another order of operations could differ in the last bit.
  EXPECT_EQ(v[3], 100.0 * 0.017453292519943295);
  EXPECT_EQ(ParseUnitCellValues("10", v), 1);
  // The seventh number is ignored, so the count stops at 6.
  EXPECT_EQ(ParseUnitCellValues("1 2 3 90 90 120 7", v), 6);
  EXPECT_EQ(v[5], 120.0 * 0.017453292519943295);
  // Reading stops at the first word that is not a number: the 4 after x is not counted.
  EXPECT_EQ(ParseUnitCellValues("3 x 4", v), 1);
  EXPECT_EQ(ParseUnitCellValues("", v), 0);
  EXPECT_EQ(ParseUnitCellValues("abc", v), 0);
}

// A command line that calls for the usage text comes back as such; reading it
// never ends the run.
TEST(ReadCommandLine, UsageIsAResultNotAnEnd) {
  struct Case {
    std::vector<std::string> Args;
    bool Usage;
    // Settings stored, not symbols given: with P1, P2 and P3 the count stays at 2 and Usage is
    // set.
    int Settings;
  };
  const std::vector<Case> cases = {
      {{}, true, 0},
      {{"-ListTable=0"}, true, 0},
      {{"-UnitCell=x", "P1"}, true, 0},
      {{"P1", "P2", "P3"}, true, 2},
      {{"-ListTable"}, false, 0},
      {{"P21/c", "-XYZ", "P21/n"}, false, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"tolvex"};
    words.insert(words.end(), c.Args.begin(), c.Args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, hence the loop by reference; words must not
    // change while argv is in use.
    for (std::string& w : words) argv.push_back(w.data());
    // As in main, argv ends with a null pointer that the argument count leaves out.
    argv.push_back(nullptr);
    SCOPED_TRACE(words.size() > 1 ? words[1] : "no arguments");
    const CommandLine line = ReadCommandLine(static_cast<int>(words.size()), argv.data());
    EXPECT_EQ(line.Usage, c.Usage);
    EXPECT_EQ(line.Options.SettingCount, c.Settings);
  }
}

}  // namespace
}  // namespace tolvex
