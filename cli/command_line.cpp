// Reading the command line into the run's options and its settings list, and
// the echo line that repeats the command line.
#include "cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basis/unit_cell.h"

namespace tolvex {

namespace {

// Upper case of a byte, compared as a signed byte.
int UpperSigned(char c) {
  return static_cast<signed char>(std::toupper(static_cast<unsigned char>(c)));
}

int CompareFolded(const char* argument, const char* option, bool prefixOnly) {
  for (;; ++argument, ++option) {
    if (*option == '\0') {
      if (prefixOnly || *argument == '\0') return 0;
      return 1;
    }
    if (*argument == '\0') return -1;
    const int a = UpperSigned(*argument);
    const int o = UpperSigned(*option);
    if (a != o) return a < o ? -1 : 1;
  }
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The plain flags, in the order in which the arguments are compared with them.
struct FlagOption {
  const char* Name;
  int RunOptions::*Field;
};
const FlagOption FlagOptions[] = {
    {"-CIF", &RunOptions::CIF},         {"-XYZ", &RunOptions::XYZ},
    {"-AllXYZ", &RunOptions::AllXYZ},   {"-Maple", &RunOptions::Maple},
    {"-Space", &RunOptions::Space},     {"-Shelx", &RunOptions::Shelx},
    {"-Schakal", &RunOptions::Schakal}, {"-hklList", &RunOptions::hklList},
    {"-Standard", &RunOptions::Standard},
};

int RunOptions::*FindOutputFlag(const char* argument) {
  for (const FlagOption& flag : FlagOptions)
    if (CompareNoCase(argument, flag.Name) == 0) return flag.Field;
  return nullptr;
}

// False when both settings are already taken.
bool AddSymbol(const char* argument, RunOptions& options) {
  if (options.SettingCount >= MaxSettings) return false;
  while (*argument == ' ' || *argument == '\t') ++argument;
  SettingEntry& entry = options.Settings[options.SettingCount++];
  entry = SettingEntry{};
  entry.SymbolText = argument;
  entry.Convention = options.ReadingMode;
  // After -Hall a number still names a table setting; a list of operations
  // or a path that begins with a digit is never looked up.
  if (entry.Convention == 'H' && std::isdigit(static_cast<unsigned char>(*argument)))
    entry.Convention = 'A';
  return true;
}

}  // namespace

int CompareNoCase(const char* argument, const char* option) {
  return CompareFolded(argument, option, false);
}

int CompareNoCasePrefix(const char* argument, const char* option) {
  return CompareFolded(argument, option, true);
}

// The value is read as "%d%c" would read it, and only exactly one converted
// item is accepted: an integer with nothing after it.
int ParseListTableValue(const char* text, int& request) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE) return -1;
  if (value < 1 || value > 230) return -1;
  request = static_cast<int>(value);
  return 0;
}

int ParseUnitCellValues(const char* text, std::array<double, MaxUnitCellValues>& values) {
  const int count = std::sscanf(text, "%lf%lf%lf%lf%lf%lf", &values[0], &values[1], &values[2],
                                &values[3], &values[4], &values[5]);
  if (count < 1) return 0;
  for (int i = 3; i < count; ++i) values[i] *= DegreesToRadians;
  return count;
}

namespace {

// Fills the options from the arguments; false when they call for the usage text.
bool ReadArguments(int argc, char** argv, RunOptions& options) {
  options.ReadingMode = 'A';
  if (argc < 2) return false;

  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (CompareNoCase(arg, "-Hall") == 0) {
      options.ReadingMode = 'H';
      options.Convention = 0;
    } else if (CompareNoCase(arg, "-Ops") == 0) {
      options.ReadingMode = 'O';
      options.Convention = 0;
    } else if (CompareNoCase(arg, "-Read") == 0) {
      options.ReadingMode = 'R';
      options.Convention = 0;
    } else if (CompareNoCase(arg, "-VolA") == 0) {
      options.ReadingMode = options.Convention = 'A';
    } else if (CompareNoCase(arg, "-VolI") == 0 || CompareNoCase(arg, "-Vol1") == 0) {
      options.ReadingMode = options.Convention = 'I';
    } else if (CompareNoCasePrefix(arg, "-ListTable") == 0) {
      const char* rest = arg + std::strlen("-ListTable");
      if (*rest == '\0') {
        options.TableRequest = -1;
      } else if (*rest != '=' || ParseListTableValue(rest + 1, options.TableRequest) != 0) {
        return false;
      }
    } else if (int RunOptions::*flag = FindOutputFlag(arg)) {
      options.*flag = 1;
    } else if (CompareNoCasePrefix(arg, "-UnitCell=") == 0) {
      options.UnitCellCount = ParseUnitCellValues(arg + std::strlen("-UnitCell="), options.UnitCell);
      if (options.UnitCellCount < 1) return false;
    } else if (CompareNoCase(arg, "-v") == 0) {
      options.Verbose = 1;
    } else if (CompareNoCase(arg, "-Verify") == 0) {
      options.Verify = 1;
    } else if (CompareNoCase(arg, "-ClearError") == 0) {
      options.ClearError = 1;
    } else if (!AddSymbol(arg, options)) {
      return false;
    }
  }
  return true;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine result{};
  result.Usage = !ReadArguments(argc, argv, result.Options);
  return result;
}

InformationRequest FindInformationRequest(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return InformationRequest::Help;
    if (std::strcmp(argv[i], "--version") == 0) return InformationRequest::Version;
  }
  return InformationRequest::None;
}

void EchoCommandLine(int argc, char** argv, std::FILE* out) {
  std::fputc('#', out);
  for (int i = 0; i < argc; ++i) {
    const char* arg = argv[i];
    std::fputc(' ', out);
    const bool quote =
        i > 0 && std::any_of(arg, arg + std::strlen(arg), IsWhiteSpace);
    if (!quote) {
      std::fputs(arg, out);
      continue;
    }
    // Quotes inside turn into '+'; the runs between them are written whole,
    // since an argument may be a list of hundreds of operations.
    std::fputc('"', out);
    for (const char* c = arg; *c != '\0';) {
      const std::size_t run = std::strcspn(c, "\"");
      std::fwrite(c, 1, run, out);
      c += run;
      if (*c == '"') {
        std::fputc('+', out);
        ++c;
      }
    }
    std::fputc('"', out);
  }
  std::fputc('\n', out);
}

}  // namespace tolvex
