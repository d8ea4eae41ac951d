// The setting pipeline from the command line: lookup, the group listing, the
// caret display of Hall-symbol errors, and -Space and -ClearError.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"

using tolvex_cli::BinaryPath;
using tolvex_cli::CliResult;
using tolvex_cli::RunCli;

namespace {

// The whole output is compared, so a change in spacing or line order fails here. The order is 4
// but only two operations are listed, because the inversion supplies the other two.
TEST(Pipeline, MonoclinicGroupWithOperations) {
  const CliResult r = RunCli({"P21/c", "-XYZ"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "");
  // The first output line echoes the command with the binary's path, so the expected text has to
  // be put together at run time.
  EXPECT_EQ(r.Out,
            "# " + BinaryPath() + " P21/c -XYZ\n"
            "Space Group  14:b1  C2h^5  P21/c:b1 = P121/c1  -P 2ybc\n"
            "Point Group  2/m\n"
            "Laue  Group  2/m\n"
            "Monoclinic\n"
            "Unique Axis  y\n"
            "\n"
            "Order     4\n"
            "Order P   4\n"
            "\n"
            "s.i.Vector  Modulus\n"
            "  1  0  0   2\n"
            "  0  1  0   2\n"
            "  0  0  1   2\n"
            "\n"
            "#List     2\n"
            "\n"
            "x, y, z\n"
            "-x, y+1/2, -z+1/2\n"
            "\n");
}

TEST(Pipeline, HallSymbolErrorsShowACaretAndEndTheRun) {
  struct Case {
    const char* Symbol;
    // Counts characters of the symbol from 1. For "P 5" it is 3, the digit 5; for the empty symbol
    // it is 1, just past the indent.
    int Position;
    const char* Message;
  };
  const std::vector<Case> cases = {
      {"P 3 21", 6, "Error: Screw for non-principal direction"},
      {"P 4 4", 5, "Error: Illegal generator or need explicit axis symbol"},
      {"P 5", 3, "Error: Illegal 5-fold rotation"},
      {"Q 1", 1, "Error: Illegal lattice code"},
      {"--P 1", 2, "Error: Illegal lattice code"},
      {"P 2*", 4, "Error: Illegal generator or need explicit axis symbol"},
      {"P 2 (0 1)", 9, "Error: Missing origin shift values"},
      {"P 2 (0 0 7)", 10, "Error: Illegal origin shift value"},
      {"P 2 (0 0 1 1)", 12, "Error: Too much origin shift values"},
      {"", 1, "Error: Lattice type not specified"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Symbol);
    // The option must change neither the status nor the closing display, so both runs share one
    // expectation.
    for (bool clearError : {false, true}) {
      std::vector<std::string> args = {"-Hall", c.Symbol};
      if (clearError) args.push_back("-ClearError");
      const CliResult r = RunCli(args);
      EXPECT_EQ(r.Status, 1);
      EXPECT_EQ(r.Err, "");
      // The symbol is indented by four, so its character number Position stands after Position + 3
      // columns, which is the number of dashes before the caret.
      const std::string body = "    " + std::string(c.Symbol) + "\n" +
                               std::string(c.Position, '-') + "---^\n" + c.Message + "\n";
      // Stops the test before the subtraction below could wrap round and make substr throw.
      ASSERT_GE(r.Out.size(), body.size());
      // Comparing the tail alone leaves the earlier output open but shows that nothing follows the
      // message.
      EXPECT_EQ(r.Out.substr(r.Out.size() - body.size()), body);
    }
  }
}

TEST(Pipeline, TypedHallSymbolsNameTheirTableSettingOrTheRebuiltSymbol) {
  const CliResult known = RunCli({"-Hall", "-P 2ybc"});
  EXPECT_EQ(known.Status, 0);
  EXPECT_NE(known.Out.find("\nSpace Group  14:b1  C2h^5  P21/c:b1 = P121/c1  -P 2ybc\n"),
            std::string::npos);
  // A twofold about c off the origin is no table setting; the rebuilt symbol
  // spells the shift that puts it back.
  const CliResult unknown = RunCli({"-Hall", "P 2 (1 0 0)"});
  EXPECT_EQ(unknown.Status, 0);
  EXPECT_NE(unknown.Out.find("\nHall Symbol   P 2 (1 0 0)\n"), std::string::npos);
  EXPECT_NE(unknown.Out.find("Point Group  2\n"), std::string::npos);
  // After -Hall a number still names a table setting.
  const CliResult number = RunCli({"-Hall", "68"});
  // The line break before and the blanks after pin the whole key, so a longer one such as 68:10
  // would not match.
  EXPECT_NE(number.Out.find("\nSpace Group  68:1  "), std::string::npos);
}

// Comparing the whole output shows that neither the command echo nor the group listing is printed.
// The three number rows are the identity matrix with its zero translation in the fourth column.
TEST(Pipeline, SpaceFileAloneWithoutListing) {
  const CliResult r = RunCli({"-Space", "P1"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out,
            "1 'P1'\n"
            "1\n"
            "   1.00000000   0.00000000   0.00000000   0.00000000\n"
            "   0.00000000   1.00000000   0.00000000   0.00000000\n"
            "   0.00000000   0.00000000   1.00000000   0.00000000\n"
            ":\n");
}

}  // namespace
