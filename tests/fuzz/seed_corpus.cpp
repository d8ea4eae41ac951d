// Writes the seed corpora of the fuzz targets: every setting of the table in
// the forms each target reads, and the error examples of the symbol syntax.
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/setting_table.h"
#include "group/hall_parser.h"
#include "group/tolvex.h"
#include "output/xyz_format.h"
#include "support/row_helpers.h"
#include "symbols/symbol_spelling.h"

namespace {

using Seeds = std::vector<std::string>;

// Arguments of the whole tool are separated by NUL bytes.
std::string Arguments(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& a : arguments) {
    if (!joined.empty()) joined += '\0';
    joined += a;
  }
  return joined;
}


// The first label as typed, blanks for the underscores ("P 1 21/c 1").
std::string FirstLabel(const tolvex::TabSgNameRow& row) {
  std::string label;
  for (const char* c = row.Labels; *c != '\0' && *c != ' '; ++c) label += *c == '_' ? ' ' : *c;
  return label;
}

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
    Arguments({"C2/m:c2", "-XYZ", "-Space"}), Arguments({"-Hall", "P 2 (0 0 1) 2x", "-v"}),
    Arguments({"-Ops", "x,y,z; -x,y+1/2,-z+1/2", "-Standard", "-Verify"}),
    Arguments({"-ops", "-y,x,z;x+1/2,y+1/2,z+1/2", "-v", "-hklList"}),
    Arguments({"-Hall", "-F 4 2 3 (-x+y+z,x-y+z,x+y-z)", "-Standard", "-Shelx"}),
    Arguments({"-Hall", "-F 4 2 3", "-Ops", "x,y,z;-x,-y,-z;z,x,y", "-Verify"}),
    Arguments({"-Read", "/nonexistent.cif"})};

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

const std::vector<std::string> HandSymbols = {
    "P21/c", "P 1 21/c 1", "P2_1/c", "14",  "P21/n",    "C2/m:c2", "Oh^3",  "Oh-3",  "R-3R",
    "D3d^6R", "PnnnZ",     "Pbnm",   "P2a", "P21/ca",   "231",     "0",     "H3",    "Pnma:cab",
    "Pbca:ba-c", "P4-2m",  "Ia3d",   "123456789012345678901", "68:123456", "P2(1)/c",
    "P 1 2(1)/c 1", "P4(2)/mnm", "P2(1", "Cmme:ba-c", "CcceZ", "Ccce:2", "Aeaa:2-cba"};

// Operation lists in the spellings the reader takes, and its faults.
const std::vector<std::string> HandTriplets = {
    "x,y,z", "x,y,z; -x,y+1/2,-z+1/2", "-x+1/2, y, -z\n1/2+X,Y,1/2-Z",
    "x-y,x,z+1/6;-y,x-y,z+1/3\r\n+x,+y,+z", "'x,y,z';\"-x,-y,-z\"", "x+0.5,y+0.25,z+0.3333",
    "x+.8333,y,z-2/3", "2*x-x,y,z", "x+1/8,y,z", "x,y", "x,,z", "2x,y,z", "x+y,y,z", "",
    "x,y,z+1/0", "1/2*x,y,z", "x,y+1234567890,z"};

// CIF texts of both versions with their syntax errors.
const std::vector<std::string> HandCifs = {
    "data_a\n_symmetry_equiv_pos_as_xyz x,y,z\n",
    "# comment\ndata_a\n_cell_length_a 5.4310(3)\n_cell_length_b 5\n_cell_length_c 5\n"
    "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n"
    "_space_group_name_H-M_alt 'P 21/c'\n_space_group_name_Hall '-P 2ybc'\n"
    "_space_group_IT_number 14\nloop_\n_space_group_symop_id\n_space_group_symop_operation_xyz\n"
    "1 'x, y, z'\n2 '-x, y+1/2, -z+1/2'\n",
    "data_a\n_t\n;text\nfield\n;\nsave_f\n_x 'it's'\nsave_\ndata_b\nloop_ _a _b 1 2 ? .\n",
    "#\\#CIF_2.0\ndata_a\n_l [1 'a' [2 3] {'k':4}]\n_t '''a\nb'''\n"
    "loop_ _space_group_symop.operation_xyz x,y,z \"-x,-y,-z\"\n",
    "data_a\n_a 'open\n", "data_a\nloop_\n_a _b\n1\n", "_a 1\n", "data_a\nsave_f\n",
    "#\\#CIF_2.0\ndata_a\n_l [1 [2\n", "#\\#CIF_2.0\ndata_a\n_t {k:1}\n"};

// SHELX files with every lattice type, continuations, comments and faults.
const std::vector<std::string> HandShelx = {
    "TITL a in P2(1)/c\nCELL 0.71073 5 6 7 90 100 90\nLATT 1\nSYMM -X, 1/2+Y, 1/2-Z\nEND\n",
    "TITL\nLATT -4\nSYMM x, =\n  -y, z ! comment\nREM SYMM x,y\nHKLF 4\nEND\nSYMM q\n",
    "CELL 1 5 5 5 90 90 120\nLATT -3\nSYMM -y,x-y,z\n", "LATT 8\n", "LATT 1\nLATT 2\n",
    "CELL 0.7 5 5\n", "SYMM\n", "TITL x\r\nLATT -7\r\nSYMM -x,-y,z\r\n", "LATT 2\n", "LATT -5\n",
    "LATT 6\n", "LATT -6\n", "LATT 7\n", "LATT -2\n", "LATT 3\n", "LATT 4\n", "LATT 5\n"};

const std::vector<std::string> HandValues = {
    std::string(1, '\0') + "68", std::string(1, '\0') + "0", std::string(1, '\0') + "68x",
    std::string(1, '\0') + " +68", std::string(1, '\0') + "99999999999",
    std::string(1, '\1') + "5 6 7 100", std::string(1, '\1') + "10", std::string(1, '\1') + "abc",
    std::string(1, '\1') + "1e308 -1e308 nan inf 90 90"};

// The generators of a Hall symbol as triplets, in fractions and decimals,
// joined by the separator.
std::string GeneratorTriplets(const char* hallSymbol, const char* separator) {
  std::array<tolvex::RTMx, tolvex::MaxGroupOperations> operations{};
  std::array<tolvex::RotMxInfo, tolvex::MaxGroupOperations> infos{};
  tolvex::Tolvex group{};
  group.ListCapacity = tolvex::MaxGroupOperations;
  group.ListSeitzMx = operations.data();
  group.ListRotMxInfo = infos.data();
  tolvex::ClearTolvex(group);
  group.ExpandMode = -1;
  tolvex::Status status;
  tolvex::ReadHallSymbol(hallSymbol, group, status);
  std::string list;
  for (int k = 0; k < group.ListSize && !tolvex::Failed(status); ++k) {
    char text[80];
    const tolvex::XYZFormat format{1, tolvex::STBF, k % 2 != 0, false, k % 3 != 0, nullptr};
    if (tolvex::RTMx2XYZ(operations[static_cast<std::size_t>(k)], format, text, sizeof text,
                         status) == nullptr)
      break;
    if (!list.empty()) list += separator;
    list += text;
  }
  return list;
}

bool WriteSeeds(const std::string& directory, const Seeds& seeds) {
  mkdir(directory.c_str(), 0755);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const std::string path = directory + "/seed-" + std::to_string(i);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(seeds[i].data(), 1, seeds[i].size(), f) == seeds[i].size();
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
  Seeds triplets = HandTriplets, cifs = HandCifs, shelx = HandShelx;
  Seeds extended = HandExtendedHallSymbols;
  for (const std::string& s : HandSymbols) {
    lookup.push_back("A" + s);
    lookup.push_back("I" + s);
  }
  for (const tolvex::TabSgNameRow& row : tolvex::SettingRows()) {
    const std::string symbol = tolvex::RowKey(&row);
    const std::string first = tolvex::RowKey(FirstRowOf(row.Number));
    arguments.push_back(Arguments({symbol, "-XYZ", "-v"}));
    arguments.push_back(Arguments({symbol, "-Standard", "-Verify", "-UnitCell=5 6 7 80 85 95"}));
    arguments.push_back(Arguments({first, symbol, "-Verify", "-hklList"}));
    arguments.push_back(Arguments({"-Hall", row.HallSymbol, "-AllXYZ", "-Maple", "-Shelx",
                                   "-Schakal", "-Space"}));
    const std::string extension = row.Extension[0] != '\0' ? std::string(":") + row.Extension : "";
    arguments.push_back(Arguments({"-VolI", FirstLabel(row) + extension}));
    hall.push_back(row.HallSymbol);
    extended.push_back(std::string(row.HallSymbol) + " (y,-x+y,z+1/3)");
    lookup.push_back("A" + symbol);
    lookup.push_back("I" + FirstLabel(row));
    lookup.push_back("A" + std::string(tolvex::SchoenfliesNames[row.Number]));
    extensions.push_back(row.Extension);
    const std::string eGlide = tolvex::EGlideSymbol(row);
    if (!eGlide.empty()) lookup.push_back("A" + eGlide + extension);
    triplets.push_back(GeneratorTriplets(row.HallSymbol, "; "));
    cifs.push_back("data_" + std::to_string(row.Number) + "\nloop_ _symmetry_equiv_pos_as_xyz\n'" +
                   GeneratorTriplets(row.HallSymbol, "'\n'") + "'\n");
    shelx.push_back("TITL\nLATT -1\nSYMM " + GeneratorTriplets(row.HallSymbol, "\nSYMM ") + "\n");
  }
  // The library reads a Hall symbol after 'H' and a symbol after any other
  // first byte, as the symbol lookup's seeds have it.
  Seeds library = lookup;
  for (const std::string& h : hall) library.push_back("H" + h);
  for (const tolvex::SettingName& name : tolvex::SettingNames)
    if (name.Entry != nullptr) extensions.push_back(name.Entry);
  for (int n = 1; n <= 230; n += 7) values.push_back(std::string(1, '\0') + std::to_string(n));

  mkdir(root.c_str(), 0755);
  const bool ok = WriteSeeds(root + "/fuzz_arguments", arguments) &&
                  WriteSeeds(root + "/fuzz_hall_symbol", hall) &&
                  WriteSeeds(root + "/fuzz_symbol_lookup", lookup) &&
                  WriteSeeds(root + "/fuzz_extension", extensions) &&
                  WriteSeeds(root + "/fuzz_option_values", values) &&
                  WriteSeeds(root + "/fuzz_triplet_list", triplets) &&
                  WriteSeeds(root + "/fuzz_cif", cifs) && WriteSeeds(root + "/fuzz_shelx", shelx) &&
                  WriteSeeds(root + "/fuzz_extended_hall", extended) &&
                  WriteSeeds(root + "/fuzz_library", library);
  if (!ok) std::fprintf(stderr, "%s: cannot write the seeds under %s\n", argv[0], root.c_str());
  return ok ? 0 : 1;
}
