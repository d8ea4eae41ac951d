// Command lines no user means to type: arguments of thousands of characters,
// empty arguments, bytes outside ASCII, and every option given twice. Each
// gets the tool's own answer and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"

using tolvex_cli::BinaryPath;
using tolvex_cli::CliResult;
using tolvex_cli::RunCli;

namespace {

const std::string UnknownSymbol = "tolvex: Error: Unknown Space Group Symbol\n";

std::string Joined(const std::vector<std::string>& args) {
  std::string joined;
  for (const std::string& a : args) joined += "[" + a.substr(0, 40) + "]";
  return joined;
}

// The echo line of an argument without white space is the argument itself.
std::string EchoOf(const std::string& arguments) {
  return "# " + BinaryPath() + " " + arguments + "\n";
}

// A Hall symbol that does not parse: the symbol, a caret under character n
// and the message, on standard output.
std::string CaretDisplay(const std::string& symbol, std::size_t n, const std::string& message) {
  return "    " + symbol + "\n" + std::string(n, '-') + "---^\n" + message + "\n";
}

std::string WithoutEchoLine(const std::string& out) {
  if (out.rfind("# ", 0) != 0) return out;
  const auto end = out.find('\n');
  return end == std::string::npos ? "" : out.substr(end + 1);
}

// What a command line must print: exact standard output and standard error.
struct ExactCase {
  std::vector<std::string> Args;
  std::string Out;
  std::string Err;
  int Status;
};

void ExpectExact(const std::vector<ExactCase>& cases) {
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(Joined(c.Args));
    const CliResult r = RunCli(c.Args);
    EXPECT_EQ(r.Status, c.Status);
    EXPECT_EQ(r.Out, c.Out);
    EXPECT_EQ(r.Err, c.Err);
  }
}

// Two command lines that must give the same answer, apart from the echo line
// that repeats each of them; all of them are correct runs.
struct SameAnswerCase {
  std::vector<std::string> Args;
  std::vector<std::string> Equivalent;
};

void ExpectSameAnswer(const std::vector<SameAnswerCase>& cases) {
  for (const SameAnswerCase& c : cases) {
    SCOPED_TRACE(Joined(c.Args) + " as " + Joined(c.Equivalent));
    const CliResult r = RunCli(c.Args);
    const CliResult expected = RunCli(c.Equivalent);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(expected.Status, 0);
    EXPECT_EQ(r.Err, expected.Err);
    EXPECT_EQ(WithoutEchoLine(r.Out), WithoutEchoLine(expected.Out));
  }
}

TEST(HostileInput, ArgumentsOfThousandsOfCharacters) {
  const std::string longName = "P" + std::string(5000, '1');
  const std::string longOption = "-XYZ" + std::string(5000, 'Z');
  // The illegal character stands at position 3 + 5000 + 1.
  const std::string longHall = "P 1" + std::string(5000, ' ') + "#";
  ExpectExact({
      {{longName}, EchoOf(longName), UnknownSymbol, 1},
      {{longOption}, EchoOf(longOption), UnknownSymbol, 1},
      {{"-Hall", longHall},
       EchoOf("-Hall \"" + longHall + "\"") +
           CaretDisplay(longHall, 5004, "Error: Illegal character in Hall symbol"),
       "", 1},
  });
  std::string identities = "P 1";
  for (int i = 0; i < 2500; ++i) identities += " 1";
  ExpectSameAnswer({
      {{"-Hall", identities}, {"-Hall", "P 1"}},
      {{"-ListTable=" + std::string(5000, '0') + "68"}, {"-ListTable=68"}},
      {{"Pm-3m", "221", "-UnitCell=" + std::string(5000, '0') + "10"},
       {"Pm-3m", "221", "-UnitCell=10"}},
      {{"P1", "P1", "-UnitCell=" + std::string(5000, ' ') + "5 6 7 80 85 95"},
       {"P1", "P1", "-UnitCell=5 6 7 80 85 95"}},
  });
}

TEST(HostileInput, EmptyArguments) {
  ExpectExact({
      // An empty argument is a symbol, echoed as nothing after its blank.
      {{""}, EchoOf(""), UnknownSymbol, 1},
      {{"-Hall", ""},
       EchoOf("-Hall ") + CaretDisplay("", 1, "Error: Lattice type not specified"), "", 1},
      // Leading blanks and tabs are no part of the symbol.
      {{"-Hall", " \t "},
       "# " + BinaryPath() + " -Hall \" \t \"\n" +
           CaretDisplay("", 1, "Error: Lattice type not specified"),
       "", 1},
  });
  // A third symbol, even an empty one, is a misuse.
  const CliResult three = RunCli({"", "", ""});
  EXPECT_EQ(three.Status, 1);
  EXPECT_EQ(three.Out, "");
  EXPECT_EQ(three.Err.rfind("usage: tolvex [options]", 0), 0u);
  const CliResult second = RunCli({"P1", ""});
  EXPECT_EQ(second.Status, 1);
  EXPECT_EQ(second.Err, UnknownSymbol);
}

TEST(HostileInput, BytesOutsideAscii) {
  ExpectExact({
      {{"P2\xe9"}, EchoOf("P2\xe9"), UnknownSymbol, 1},
      // No option begins with a byte beyond ASCII, nor is one taken for white space.
      {{"-v\xff"}, EchoOf("-v\xff"), UnknownSymbol, 1},
      {{"\xa0P1"}, EchoOf("\xa0P1"), UnknownSymbol, 1},
      {{"-Hall", "P 2\xe9"},
       EchoOf("-Hall \"P 2\xe9\"") +
           CaretDisplay("P 2\xe9", 4, "Error: Illegal character in Hall symbol"),
       "", 1},
      {{"-Hall", "\xd0 1"},
       EchoOf("-Hall \"\xd0 1\"") + CaretDisplay("\xd0 1", 1, "Error: Illegal lattice code"), "",
       1},
  });
  for (const char* value : {"-ListTable=6\xb8", "-ListTable\xc3\xa9"}) {
    SCOPED_TRACE(value);
    const CliResult r = RunCli({value});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err.rfind("usage: tolvex [options]", 0), 0u);
  }
}

TEST(HostileInput, EveryOptionGivenTwiceActsAsOnce) {
  std::vector<SameAnswerCase> cases;
  for (const char* flag : {"-XYZ", "-AllXYZ", "-Maple", "-Space", "-Shelx", "-Schakal", "-hklList",
                           "-Standard", "-v", "-Verify", "-ClearError"})
    cases.push_back({{"P21/c", flag, flag}, {"P21/c", flag}});
  const std::vector<std::string> all = {"-XYZ",     "-AllXYZ", "-Maple",  "-Shelx",
                                        "-Schakal", "-hklList", "-Standard", "-v",
                                        "-Verify",  "-ClearError"};
  std::vector<std::string> once = {"P21/c"};
  once.insert(once.end(), all.begin(), all.end());
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), all.begin(), all.end());
  cases.push_back({twice, once});
  for (const char* convention : {"-VolA", "-VolI", "-Vol1"})
    cases.push_back({{convention, convention, "14"}, {convention, "14"}});
  cases.push_back({{"-Hall", "-Hall", "-P 2ybc"}, {"-Hall", "-P 2ybc"}});
  cases.push_back({{"-ListTable", "-ListTable"}, {"-ListTable"}});
  cases.push_back({{"-CIF", "-CIF"}, {"-CIF"}});
  // Of two values, the later one counts.
  cases.push_back({{"-ListTable=68", "-ListTable=14"}, {"-ListTable=14"}});
  cases.push_back({{"P21/c", "P21/n", "-UnitCell=9 9 9 9", "-UnitCell=5 6 7 100"},
                   {"P21/c", "P21/n", "-UnitCell=5 6 7 100"}});
  cases.push_back({{"P21/c", "P21/n", "-UnitCell=5 6 7 100", "-UnitCell=5 6 7 100"},
                   {"P21/c", "P21/n", "-UnitCell=5 6 7 100"}});
  ExpectSameAnswer(cases);
}

}  // namespace
