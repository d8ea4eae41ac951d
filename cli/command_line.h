// Reading the command line into the run's options and its settings list, and
// the echo line that repeats the command line.
#pragma once

#include <array>
#include <cstdio>

#include "core/seitz.h"
#include "data/setting_table.h"

namespace tolvex {

// One space-group symbol of the command line (setting A or B).
struct SettingEntry {
  // 'A' or 'I' (table lookup), 'H' (Hall symbol), 'O' (list of operations)
  // or 'R' (path of a file that lists them)
  int Convention;
  const char* SymbolText;  // points into the argument (or a constant table)
  const TabSgNameRow* TableRow;
  const TabSgNameRow* ReferenceRow;
  RTMx CBMx;     // to the reference setting; rotation in twelfths, translation in 72nds
  RTMx InvCBMx;
};

constexpr int MaxSettings = 2;
constexpr int MaxUnitCellValues = 6;

struct RunOptions {
  int CIF, XYZ, AllXYZ, Maple, Space, Shelx, Schakal, hklList, Standard, Verbose, Verify,
      ClearError;
  int TableRequest;  // 0 none, -1 whole table, 1..230 one number
  int ReadingMode;   // 'A', 'I', 'H', 'O' or 'R'
  int Convention;    // letter of the last -VolA/-VolI/-Vol1, 0 when none
  int UnitCellCount;  // values read from -UnitCell=, 0 when not given
  std::array<double, MaxUnitCellValues> UnitCell;  // lengths, then angles in radians
  int SettingCount;
  std::array<SettingEntry, MaxSettings> Settings;
};

// 0 when both texts are equal ignoring case, else -1 or 1 at the first difference.
int CompareNoCase(const char* argument, const char* option);
// 0 when the argument begins with the option text ignoring case.
int CompareNoCasePrefix(const char* argument, const char* option);

// The value after "-ListTable=": 0 with request set when it is exactly one
// integer in 1..230, -1 otherwise.
int ParseListTableValue(const char* text, int& request);
// The values after "-UnitCell=": the number of values read (0..6), the angles
// among them turned into radians.
int ParseUnitCellValues(const char* text, std::array<double, MaxUnitCellValues>& values);

// What the command line asks for: a run with the options, or the usage text
// (no arguments, a bad option value or a third symbol).
struct CommandLine {
  bool Usage;
  RunOptions Options;
};

CommandLine ReadCommandLine(int argc, char** argv);

// What a newcomer asks first: --help or -h, --version, or neither. The first
// of them on the command line wins over every other argument.
enum class InformationRequest { None, Help, Version };
InformationRequest FindInformationRequest(int argc, char** argv);

// "#" and every argument, quoted when it holds white space.
void EchoCommandLine(int argc, char** argv, std::FILE* out);

}  // namespace tolvex
