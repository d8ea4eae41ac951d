// Every one of the 530 table settings from the command line: found by its
// number and extension and by its Hall symbol, classified and counted right.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "data/setting_table.h"
#include "support/row_helpers.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;
using tolvex_cli::SplitLines;

namespace {

// The crystallographic class of each range of space-group numbers: the order
// of its point group, its crystal system, and the names under which its point
// group and Laue group may print (trigonal and some tetragonal and hexagonal
// classes have one name per orientation).
struct ClassRange {
  // Inclusive upper end; the range begins one after the LastNumber of the entry before it.
  int LastNumber;
  // Operations of the point group alone, without the factor for lattice centring.
  int PointOrder;
  const char* XtalSystem;
  std::vector<std::string> PointGroups;
  std::vector<std::string> LaueGroups;
};

const std::vector<ClassRange>& ClassRanges() {
  static const std::vector<std::string> laue3m = {"-3m1", "-31m", "-3m"};
  // Entries must stay in ascending order of LastNumber, because ClassOf takes the first one that
  // fits. laue3m has to be declared before this table, which copies it into the three trigonal
  // ranges that use it.
  static const std::vector<ClassRange> ranges = {
      {1, 1, "Triclinic", {"1"}, {"-1"}},
      {2, 2, "Triclinic", {"-1"}, {"-1"}},
      {5, 2, "Monoclinic", {"2"}, {"2/m"}},
      {9, 2, "Monoclinic", {"m"}, {"2/m"}},
      {15, 4, "Monoclinic", {"2/m"}, {"2/m"}},
      {24, 4, "Orthorhombic", {"222"}, {"mmm"}},
      {46, 4, "Orthorhombic", {"mm2"}, {"mmm"}},
      {74, 8, "Orthorhombic", {"mmm"}, {"mmm"}},
      {80, 4, "Tetragonal", {"4"}, {"4/m"}},
      {82, 4, "Tetragonal", {"-4"}, {"4/m"}},
      {88, 8, "Tetragonal", {"4/m"}, {"4/m"}},
      {98, 8, "Tetragonal", {"422"}, {"4/mmm"}},
      {110, 8, "Tetragonal", {"4mm"}, {"4/mmm"}},
      {122, 8, "Tetragonal", {"-42m", "-4m2"}, {"4/mmm"}},
      {142, 16, "Tetragonal", {"4/mmm"}, {"4/mmm"}},
      {146, 3, "Trigonal", {"3"}, {"-3"}},
      {148, 6, "Trigonal", {"-3"}, {"-3"}},
      {155, 6, "Trigonal", {"321", "312", "32"}, laue3m},
      {161, 6, "Trigonal", {"3m1", "31m", "3m"}, laue3m},
      {167, 12, "Trigonal", {"-3m1", "-31m", "-3m"}, laue3m},
      {173, 6, "Hexagonal", {"6"}, {"6/m"}},
      {174, 6, "Hexagonal", {"-6"}, {"6/m"}},
      {176, 12, "Hexagonal", {"6/m"}, {"6/m"}},
      {182, 12, "Hexagonal", {"622"}, {"6/mmm"}},
      {186, 12, "Hexagonal", {"6mm"}, {"6/mmm"}},
      {190, 12, "Hexagonal", {"-6m2", "-62m"}, {"6/mmm"}},
      {194, 24, "Hexagonal", {"6/mmm"}, {"6/mmm"}},
      {199, 12, "Cubic", {"23"}, {"m-3"}},
      {206, 24, "Cubic", {"m-3"}, {"m-3"}},
      {214, 24, "Cubic", {"432"}, {"m-3m"}},
      {220, 24, "Cubic", {"-43m"}, {"m-3m"}},
      {230, 48, "Cubic", {"m-3m"}, {"m-3m"}},
  };
  return ranges;
}

// Takes the first range that does not end below the number: 15 still falls in 2/m, 16 already in
// 222. The reference stays valid because the table is static. A number above 230 would get the
// last range.
const ClassRange& ClassOf(int number) {
  for (const ClassRange& c : ClassRanges())
    if (number <= c.LastNumber) return c;
  return ClassRanges().back();
}

// Lattice points per cell of the centring letter, the second character of a Hall symbol.
int CentringVectors(const char* hallSymbol) {
  // Index 0 holds the minus sign or a blank, so the letter is at index 1: " F 4 2" gives 4 and "-P
  // 2ybc" gives 1.
  switch (hallSymbol[1]) {
    case 'A': case 'B': case 'C': case 'I': return 2;
    case 'R': case 'S': case 'T': return 3;
    case 'F': return 4;
    default: return 1;
  }
}


// Whole names are compared, so "3" does not pass for "32".
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}

// Checks the description printed for a row; returns what is wrong, or "".
std::string CheckDescription(const CliResult& r, const tolvex::TabSgNameRow& row) {
  // The checks run from the most general failure to the most specific, and only the first one
  // found is reported.
  if (r.Status != 0) return "exit status " + std::to_string(r.Status);
  if (!r.Err.empty()) return "standard error: " + r.Err;
  if (r.Out.find("tolvex: ") != std::string::npos) return "error message in output";
  const std::vector<std::string> lines = SplitLines(r.Out);
  if (lines.size() < 8) return "output too short";
  // Only the two ends of the line are fixed; whatever is printed between the Schoenflies name and
  // the Hall symbol is left open. The length test below keeps head and tail from matching
  // overlapping text.
  const std::string head = "Space Group  " + tolvex::RowKey(&row) + "  " +
                           tolvex::SchoenfliesName(row.Number) + "  ";
  const std::string tail = std::string("  ") + row.HallSymbol;
  const std::string& line = lines[1];
  if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + tail.size() ||
      line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
    return "space group line: " + line;
  const ClassRange& c = ClassOf(row.Number);
  // 13 is the length of the label with its two blanks, here and for the Laue group. The prefix is
  // tested first, so substr is not reached on a shorter line, where it would throw.
  if (lines[2].rfind("Point Group  ", 0) != 0 || !Contains(c.PointGroups, lines[2].substr(13)))
    return "point group: " + lines[2];
  if (lines[3].rfind("Laue  Group  ", 0) != 0 || !Contains(c.LaueGroups, lines[3].substr(13)))
    return "laue group: " + lines[3];
  if (lines[4] != c.XtalSystem) return "crystal system: " + lines[4];
  // No order is negative, so a line missing from the output shows up as a mismatch.
  int orderFull = -1, orderPoint = -1;
  for (const std::string& l : lines) {
    // A blank in the format matches any run of blanks, yet the two patterns don't mix: on "Order P
    // 8" this one stops at the P and leaves orderFull as it was.
    std::sscanf(l.c_str(), "Order   %d", &orderFull);
    std::sscanf(l.c_str(), "Order P %d", &orderPoint);
  }
  if (orderPoint != c.PointOrder) return "Order P " + std::to_string(orderPoint);
  // The full order is the point order times the lattice points per cell: a group of m-3m with an F
  // cell must print 48 * 4 = 192.
  if (orderFull != orderPoint * CentringVectors(row.HallSymbol))
    return "Order " + std::to_string(orderFull);
  return "";
}

TEST(AllSettings, EachRowByNumberAndExtensionAndByHallSymbol) {
  // Failures are collected instead of asserted, so one run covers the whole table even when an
  // early row fails.
  std::vector<std::string> failures;
  for (const tolvex::TabSgNameRow& row : tolvex::SettingRows()) {
    const std::string symbol = tolvex::RowKey(&row);
    std::string problem = CheckDescription(RunCli({symbol}), row);
    if (!problem.empty()) failures.push_back(symbol + ": " + problem);
    // Rows may share a Hall symbol, and the symbol alone can't tell them apart. The expected
    // description is therefore that of the first row with it, which need not be the current row.
    problem = CheckDescription(RunCli({"-Hall", row.HallSymbol}),
                               *tolvex::FirstRowWithHallSymbol(row.HallSymbol));
    if (!problem.empty()) failures.push_back(std::string("-Hall '") + row.HallSymbol + "': " + problem);
  }
  std::string report;
  // At most 30 failures are listed, while the count in the message below covers them all.
  for (std::size_t i = 0; i < failures.size() && i < 30; ++i) report += failures[i] + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " failures:\n" << report;
}

}  // namespace
