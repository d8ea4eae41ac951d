// Writes the seed corpora of the fuzz targets: every setting of the table in
// the forms each target reads, and the error examples of the symbol syntax.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/setting_table.h"
#include "support/row_helpers.h"

namespace {

using Seeds = std::vector<std::string>;

// Arguments of the whole tool are separated by NUL bytes.
std::string Arguments(const std::vector<std::string>& arguments) {
  // Only the gaps between arguments get a NUL, with none at the end: {"P1", "P-1"} becomes six
  // bytes, P1, NUL, P-1. The result has to stay a std::string, as its c_str() read as a C string
  // would end after the first argument.
  std::string joined;
  for (const std::string& a : arguments) {
    if (!joined.empty()) joined += '\0';
    joined += a;
  }
  return joined;
}


// The first label as typed, blanks for the underscores ("P 1 21/c 1").
std::string FirstLabel(const tolvex::TabSgNameRow& row) {
  // Labels can hold several labels parted by blanks, so the copy ends at the first blank or at the
  // terminator. An underscore stands for a blank inside a label: "P_1_21/c_1" gives "P 1 21/c 1".
  std::string label;
  for (const char* c = row.Labels; *c != '\0' && *c != ' '; ++c) label += *c == '_' ? ' ' : *c;
  return label;
}

// Scans the table in order, passing over entries without a Hall symbol, and gives null when no row
// has the number. main passes the result on unchecked, which holds as long as the numbers it asks
// for come from rows of the same table.
const tolvex::TabSgNameRow* FirstRowOf(int number) {
  for (const tolvex::TabSgNameRow& row : tolvex::TabSgName)
    if (row.HallSymbol != nullptr && row.Number == number) return &row;
  return nullptr;
}

// Inputs that reach the error paths: misused options, unknown symbols and the
// faults of the Hall symbol syntax.
const std::vector<std::string> HandArguments = {
    "", Arguments({"-ListTable"}), Arguments({"-ListTable=68"}), Arguments({"-ListTable=231"}),
    Arguments({"-ListTablex"}), Arguments({"-CIF"}), Arguments({"-UnitCell="}),
    Arguments({"P1", "P-1", "P2"}), Arguments({"-F 4y 2"}), Arguments({"-XYZ"}),
    Arguments({"-Hall", "P 3 21", "-ClearError"}), Arguments({"-Hall", "-F 4y 2", "-Standard"}),
    Arguments({"-VolI", "15", "-VolA", "15"}), Arguments({"Oh^3", "-Shelx"}),
    Arguments({"P1", "-UnitCell=5 6 7 90 90 0", "P1"}),
    Arguments({"Pm3m", "-UnitCell=10 11", "221"}),
    Arguments({"C2/m:c2", "-XYZ", "-Space"}), Arguments({"-Hall", "P 2 (0 0 1) 2x", "-v"})};

// main uses this list twice: as it stands for the Hall symbol corpus, and with an 'H' in front of
// each entry for the library corpus.
const std::vector<std::string> HandHallSymbols = {
    "",        " P 1",          "-P 1",         "P -1",        "p 2yb",          "P 21x",
    "P 2q",    "P 2+",          "-P 4 2 3",     "P 3 21",      "P 4 4",          "P 4 4x",
    "P 5",     "P 2*",          "Q 1",          "--P 1",       "P 61 2 (0 0 -1)", "P 2 (0 0 1",
    "P 2 (0 1)", "P 2 (0 0 7)", "P 2 (0 0 1 1)", "P 2 (0 0 1) 2x", "-I 4bd 2c 3",  "P 1 1 1 1 1"};

// Operators after Hall symbols, and their faults.
const std::vector<std::string> HandExtendedHallSymbols = {
    "P 4 2 (1/2*x+1/2*y,1/2*x-1/2*y,-z)", "P 4 2 (x+1/4,y,z+1/2)", "P 61 2 (0 0 -1) (x+1/2,y,z)",
    "-F 4 2 3 (-x+y+z,x-y+z,x+y-z)",      "R 3 (2/3*x-1/3*y+1/3*z,x+y,z)", "P 4 2 (x-y,x+y,z)",
    "P 4 2 (x,y)",                        "P 4 2 (x,,z)",  "P 4 2 (0.5*x,y,z)", "P 4 2 (x+1/144,y,z)",
    "P 2 (0 0 x)",                        "A-A 2y+a* 1(y,z+x+6z,z)"};

// These carry no convention byte. main adds each one twice, so "14" becomes the seeds "A14" and
// "I14".
const std::vector<std::string> HandSymbols = {
    "P21/c", "P 1 21/c 1", "P2_1/c", "14",  "P21/n",    "C2/m:c2", "Oh^3",  "Oh-3",  "R-3R",
    "D3d^6R", "PnnnZ",     "Pbnm",   "P2a", "P21/ca",   "231",     "0",     "H3",    "Pnma:cab",
    "Pbca:ba-c", "P4-2m",  "Ia3d",   "123456789012345678901", "68:123456"};

// The first byte, 0 or 1, is built as a separate string because a literal could not hold it:
// "\068" would be read as the octal escape \06 followed by 8, and a conversion from const char*
// stops at a NUL.
const std::vector<std::string> HandValues = {
    std::string(1, '\0') + "68", std::string(1, '\0') + "0", std::string(1, '\0') + "68x",
    std::string(1, '\0') + " +68", std::string(1, '\0') + "99999999999",
    std::string(1, '\1') + "5 6 7 100", std::string(1, '\1') + "10", std::string(1, '\1') + "abc",
    std::string(1, '\1') + "1e308 -1e308 nan inf 90 90"};

// Writes seed-0, seed-1 and so on, replacing files of the same name; higher numbers left by an
// earlier, longer run stay. The parent directory must exist, since mkdir makes one level only.
bool WriteSeeds(const std::string& directory, const Seeds& seeds) {
  // The result is ignored because the directory may exist from an earlier run. If it could not be
  // made, the first fopen fails and reports it.
  mkdir(directory.c_str(), 0755);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const std::string path = directory + "/seed-" + std::to_string(i);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    // The size comes from the string, so NUL bytes inside a seed are written too. An empty seed
    // writes 0 of 0 bytes and counts as success.
    const bool written = std::fwrite(seeds[i].data(), 1, seeds[i].size(), f) == seeds[i].size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its own result matters as well, since buffered bytes may only fail to reach the disk at this
    // point.
    if (std::fclose(f) != 0 || !written) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  Seeds arguments = HandArguments, hall = HandHallSymbols, lookup, extensions, values = HandValues;
  Seeds extended = HandExtendedHallSymbols;
  for (const std::string& s : HandSymbols) {
    lookup.push_back("A" + s);
    lookup.push_back("I" + s);
  }
  for (const tolvex::TabSgNameRow& row : tolvex::SettingRows()) {
    const std::string symbol = tolvex::RowKey(&row);
    // Pairs each setting with the first one of the same number, so that the tool gets two settings
    // of one group; for the first setting itself both symbols are the same.
    const std::string first = tolvex::RowKey(FirstRowOf(row.Number));
    arguments.push_back(Arguments({symbol, "-XYZ", "-v"}));
    arguments.push_back(Arguments({symbol, "-Standard", "-Verify", "-UnitCell=5 6 7 80 85 95"}));
    arguments.push_back(Arguments({first, symbol, "-Verify", "-hklList"}));
    arguments.push_back(Arguments({"-Hall", row.HallSymbol, "-AllXYZ", "-Maple", "-Shelx",
                                   "-Schakal", "-Space"}));
    // The colon is added only with an extension: "c2" gives ":c2", while an empty one gives
    // nothing, not a bare colon.
    const std::string extension = row.Extension[0] != '\0' ? std::string(":") + row.Extension : "";
    arguments.push_back(Arguments({"-VolI", FirstLabel(row) + extension}));
    hall.push_back(row.HallSymbol);
    extended.push_back(std::string(row.HallSymbol) + " (y,-x+y,z+1/3)");
    lookup.push_back("A" + symbol);
    lookup.push_back("I" + FirstLabel(row));
    lookup.push_back("A" + std::string(tolvex::SchoenfliesNames[row.Number]));
    extensions.push_back(row.Extension);
  }
  // The library reads a Hall symbol after 'H' and a symbol after any other
  // first byte, as the symbol lookup's seeds have it.
  Seeds library = lookup;
  // This has to follow the table loop: by now hall holds the handwritten symbols and those of the
  // table rows.
  for (const std::string& h : hall) library.push_back("H" + h);
  for (const tolvex::SettingName& name : tolvex::SettingNames)
    if (name.Entry != nullptr) extensions.push_back(name.Entry);
  // Every seventh number, 1, 8, 15 up to 225, gives 33 seeds behind the zero byte.
  for (int n = 1; n <= 230; n += 7) values.push_back(std::string(1, '\0') + std::to_string(n));

  mkdir(root.c_str(), 0755);
  // The chain stops at the first corpus that fails; those before it stay on disk and those after
  // it are not written.
  const bool ok = WriteSeeds(root + "/fuzz_arguments", arguments) &&
                  WriteSeeds(root + "/fuzz_hall_symbol", hall) &&
                  WriteSeeds(root + "/fuzz_symbol_lookup", lookup) &&
                  WriteSeeds(root + "/fuzz_extension", extensions) &&
                  WriteSeeds(root + "/fuzz_option_values", values) &&
                  WriteSeeds(root + "/fuzz_library", library) &&
                  WriteSeeds(root + "/fuzz_extended_hall", extended);
  if (!ok) std::fprintf(stderr, "%s: cannot write the seeds under %s\n", argv[0], root.c_str());
  return ok ? 0 : 1;
}
