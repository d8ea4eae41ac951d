// Settings read from CIF and SHELX files on the command line: the group of each
// kind of file, the names the files give, the data block, the cell and bad files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/cli_runner.h"
#include "listed_groups.h"
#include "support/row_helpers.h"

using tolvex_cli::CliResult;
using tolvex_cli::Description;
using tolvex_cli::GroupOfHallSymbol;
using tolvex_cli::LineStartingWith;
using tolvex_cli::ListedGroup;
using tolvex_cli::RunCli;
using tolvex_cli::SplitLines;

namespace {

// Writes the fixture under the test's temporary directory, named after this
// process so that test runs side by side never share a file; returns its path.
std::string WriteFixture(const std::string& name, const std::string& text) {
  const std::string path =
      ::testing::TempDir() + "tolvex_" + std::to_string(getpid()) + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The four operation loops of CIF files, the triplets quoted and not: the
// operations of P21/c (the b-axis setting with its glide along c).
const char* const kP21cCifLoops[] = {
    "data_new\nloop_\n_space_group_symop_id\n_space_group_symop_operation_xyz\n"
    "1 'x, y, z'\n2 '-x, y+1/2, -z+1/2'\n3 '-x, -y, -z'\n4 'x, -y+1/2, z+1/2'\n",
    "#\\#CIF_2.0\ndata_ddlm\nloop_\n_space_group_symop.id\n_space_group_symop.operation_xyz\n"
    "1 \"x,y,z\"\n2 \"-x,1/2+y,1/2-z\"\n3 \"-x,-y,-z\"\n4 \"x,1/2-y,1/2+z\"\n",
    "data_old\nloop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n-x,y+0.5,-z+0.5\n-x,-y,-z\nx,-y+.5,z+.5\n",
    "data_olddot\nloop_\n_symmetry_equiv.pos_as_xyz\n'+x,+y,+z'\n'-x,+y+1/2,-z+1/2'\n",
};

TEST(FileSetting, EveryCifOperationLoopGivesTheGroup) {
  const tolvex_cli::OpSet expected = GroupOfHallSymbol("-P 2ybc");
  int index = 0;
  for (const char* text : kP21cCifLoops) {
    SCOPED_TRACE(text);
    const std::string path = WriteFixture("loop" + std::to_string(index++) + ".cif", text);
    const CliResult r = RunCli({"-Read", path, "-AllXYZ"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const tolvex_cli::OpSet listed = ListedGroup(r);
    // The last file lists only generators, without the inversion.
    EXPECT_EQ(listed, index == 4 ? GroupOfHallSymbol(" P 2ybc") : expected);
  }
}

// The first data block that lists operations is read, and named; a block
// before it without operations, and one after it, are passed over.
TEST(FileSetting, ReadsAndNamesTheFirstBlockWithOperations) {
  const std::string path = WriteFixture(
      "blocks.cif",
      "data_global\n_journal_year 2026\n_cell_length_a 3.0\n"
      "data_pbca\n_cell_length_a 9.1\n"
      "loop_\n_symmetry_equiv_pos_as_xyz\n'x,y,z' '-x+1/2,-y,z+1/2' '-x,y+1/2,-z+1/2' '-x,-y,-z'\n"
      "data_later\nloop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n");
  const CliResult r = RunCli({"-Read", path, "-AllXYZ"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(LineStartingWith(Description(r), "Data block   pbca"), "");
  EXPECT_EQ(ListedGroup(r), GroupOfHallSymbol("-P 2ac 2ab"));
}

// The Space Group line that the table lookup of the row prints, without its head.
std::string RowText(int number, const char* extension) {
  const std::string line =
      SplitLines(Description(RunCli({tolvex::RowKey(tolvex::FindRow(number, extension))}))).at(0);
  return line.substr(std::string("Space Group  ").size());
}

// What the file calls its group is judged against the operations: the row
// the name finds with the default convention, or a Hall symbol's own group.
TEST(FileSetting, NamesInFilesAgreeOrSayWhatTheyName) {
  const std::string p21c =
      "loop_\n_space_group_symop_operation_xyz\nx,y,z\n-x,y+1/2,-z+1/2\n-x,-y,-z\n";
  // Origin choice 2 of Pmmn, which the name alone does not tell.
  const std::string pmmn2 =
      "loop_\n_space_group_symop_operation_xyz\nx,y,z\n-x+1/2,-y+1/2,z\n-x,y+1/2,-z\n-x,-y,-z\n";
  struct Case {
    std::string text;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"data_a\n_space_group_name_H-M_alt 'P 21/c'\n" + p21c, "P 21/c  agrees"},
      {"data_a\n_symmetry_space_group_name_H-M 'P 1 21/c 1'\n" + p21c, "P 1 21/c 1  agrees"},
      {"data_a\n_space_group_name_H-M_alt 'P2(1)/c'\n" + p21c, "P2(1)/c  agrees"},
      {"data_a\n_space_group_IT_number 14\n" + p21c, "14  agrees"},
      {"data_a\n_space_group_name_H-M_alt 'C m c e'\nloop_\n_space_group_symop_operation_xyz\n"
       "x,y,z\nx+1/2,y+1/2,z\n-x,-y+1/2,z+1/2\nx,-y,-z\n-x,-y,-z\n",
       "C m c e  agrees"},
      {"data_a\n_space_group_name_Hall '-P 2ybc'\n" + p21c, "-P 2ybc  agrees"},
      {"data_a\n_space_group_name_H-M_alt 'P 21/n'\n" + p21c,
       "P 21/n  names " + RowText(14, "b2") + ", but the operations are " + RowText(14, "b1")},
      {"data_a\n_space_group_name_Hall '-P 2yn'\n" + p21c,
       "-P 2yn  names " + RowText(14, "b2") + ", but the operations are " + RowText(14, "b1")},
      {"data_a\n_space_group_name_H-M_alt 'P m m n'\n" + pmmn2,
       "P m m n  names " + RowText(59, "1") + ", but the operations are " + RowText(59, "2")},
      // A group of no table setting is what its Hall Symbol line prints.
      {"data_a\n_space_group_name_H-M_alt 'P m m n'\n"
       "loop_\n_space_group_symop_operation_xyz\nx,y,z\n-x+1/2,-y,z+1/2\n",
       "P m m n  names " + RowText(59, "1") + ", but the operations are "},
      {"TITL a in P2(1)/c\nLATT 1\nSYMM -X, 1/2+Y, 1/2-Z\nEND\n", "P2(1)/c  agrees"},
      {"TITL a in P2(1)/c\nLATT 1\nSYMM 1/2-X, 1/2+Y, 1/2-Z\nEND\n",
       "P2(1)/c  names " + RowText(14, "b1") + ", but the operations are " + RowText(14, "b2")},
      {"data_a\n_space_group_name_H-M_alt 'Q 9'\n" + p21c,
       "Q 9  names no table setting, but the operations are " + RowText(14, "b1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CliResult r = RunCli({"-Read", WriteFixture("named.cif", c.text)});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = SplitLines(Description(r));
    ASSERT_GE(lines.size(), 2u);
    const std::string found =
        lines[0].rfind("Hall Symbol  ", 0) == 0 ? lines[0].substr(13) : std::string();
    EXPECT_EQ(lines[1], "Name in file  " + c.line + found);
  }
}

// The cell of a file, its uncertainties dropped (and the wavelength of a
// SHELX CELL card), is setting A's cell; -UnitCell= overrides it.
TEST(FileSetting, TheFileCellIsSettingAsCell) {
  const std::string cif = WriteFixture(
      "cell.cif",
      "data_c\n_cell_length_a 5.4310(3)\n_cell_length_b 6.02(2)\n_cell_length_c 7.1\n"
      "_cell_angle_alpha 90\n_cell_angle_beta 100.5(1)\n_cell_angle_gamma 90.00\n"
      "loop_\n_space_group_symop_operation_xyz\nx,y,z\n-x,y+1/2,-z+1/2\n-x,-y,-z\n");
  const std::string ins = WriteFixture(
      "cell.ins", "TITL c\nCELL 0.71073 5.431 6.02 7.1 90 100.5 90\nZERR 4 0.001 0.002 0.003 0 0.01 0\n"
                  "LATT 1\nSYMM -X, 1/2+Y, 1/2-Z\nEND\n");
  const std::string cellLine = "Setting A UnitCell  5.431 6.02 7.1 90 100.5 90";
  for (const std::string& path : {cif, ins}) {
    SCOPED_TRACE(path);
    const CliResult r = RunCli({"-Read", path, "-Standard"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(LineStartingWith(Description(r), "Setting A UnitCell"), cellLine);
    const CliResult given = RunCli({"-Read", path, "-Standard", "-UnitCell=4 5 6 90 95 90"});
    EXPECT_EQ(LineStartingWith(Description(given), "Setting A UnitCell"),
              "Setting A UnitCell  4 5 6 90 95 90");
  }
}

// LATT n: the centring of n's lattice, and the inversion when n > 0, added to
// the identity and the SYMM cards; no LATT card means LATT 1.
TEST(FileSetting, ShelxLatticeCardsGiveTheirGroups) {
  const char letters[] = {'P', 'I', 'R', 'F', 'A', 'B', 'C'};
  for (int n = 1; n <= 7; ++n) {
    // A threefold suits the rhombohedral lattice, a twofold about b the others.
    const std::string symm = n == 3 ? "-Y, X-Y, Z" : "-X, Y, -Z";
    const std::string axis = n == 3 ? "3" : "2y";
    for (int sign : {1, -1}) {
      for (bool withSymm : {true, false}) {
        const std::string text = "TITL t\nCELL 1 5 6 7 90 90 90\nLATT " + std::to_string(sign * n) +
                                 "\n" + (withSymm ? "SYMM " + symm + "\n" : "") + "END\n";
        SCOPED_TRACE(text);
        const std::string hall = std::string(sign > 0 ? "-" : " ") + letters[n - 1] + " " +
                                 (withSymm ? axis : "1");
        const CliResult r = RunCli({"-Read", WriteFixture("latt.res", text), "-AllXYZ"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(ListedGroup(r), GroupOfHallSymbol(hall)) << hall;
      }
    }
  }
  const CliResult noLatt =
      RunCli({"-Read", WriteFixture("nolatt.ins", "TITL t\nSYMM -X, 1/2+Y, 1/2-Z\nHKLF 4\nEND\n"),
              "-AllXYZ"});
  ASSERT_EQ(noLatt.Status, 0) << noLatt.Err;
  EXPECT_EQ(ListedGroup(noLatt), GroupOfHallSymbol("-P 2ybc"));
}

// Standard input is read with "-".
TEST(FileSetting, ReadsStandardInput) {
  const std::string path = WriteFixture("stdin.cif", kP21cCifLoops[0]);
  const CliResult r = RunCli({"-Read", "-", "-AllXYZ"}, tolvex_cli::Stdout::Captured, path);
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(ListedGroup(r), GroupOfHallSymbol("-P 2ybc"));
}

// A file that cannot give a group: one message, status 1, no description.
TEST(FileSetting, BadFilesEndWithOneMessage) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"noloop.cif", "data_x\n_cell_length_a 5\n", "Error: The CIF has no data block with symmetry operations"},
      {"empty.cif", "", "Error: The file is empty"},
      {"unknown.txt", "just some words\n", "Error:"},
      {"syntax.cif", "data_x\nloop_\n_symmetry_equiv_pos_as_xyz\n'x,y,z\n", "Error: CIF line"},
      {"badop.cif", "data_x\nloop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n'x,y'\n", "Error: Operation \"x,y\" (line 5)"},
      {"badsymm.ins", "TITL\nLATT 1\nSYMM X, Y\nEND\n", "Error:"},
      {"badlatt.ins", "TITL\nLATT 9\nEND\n", "Error: SHELX line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult r = RunCli({"-Read", WriteFixture(c.name, c.text), "-Standard"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(Description(r), "");
    const std::vector<std::string> err = SplitLines(r.Err);
    ASSERT_EQ(err.size(), 1u) << r.Err;
    EXPECT_EQ(err[0].rfind(std::string("tolvex: ") + c.message, 0), 0u) << err[0];
  }
}

}  // namespace
