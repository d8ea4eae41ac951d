// Tests of reading a file of either kind: the kind told from the content, the
// text read from a path, and the messages for missing and unusable files.
#include "input/file_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tolvex {
namespace {

// Checks reading from the outside in: first the choice between CIF and SHELX, then the content
// taken from a text in memory, then the same through a path on disk. RecogniseFileKind gives an
// empty optional where neither format fits, and ReadFileContent turns that into an error message.
// The two long literals stand for realistic files and must yield the same cell, although their
// operations and names are written differently. The last test writes a temporary file, reads it
// back and removes it.
TEST(RecogniseFileKind, TellsCifFromShelxByTheContent) {
  struct Case {
    const char* text;
    std::optional<FileKind> kind;
  };
  // The search goes past the first line: comments, blank lines, remarks and even an atom line may
  // come before the word that decides. Card names match in either case but as whole words, so
  // TITLE and CELLS count for nothing. A TITL line inside a CIF text field does not turn the file
  // into SHELX. The byte order mark is a literal of its own because the "da" of data_ would
  // otherwise be read as further hex digits of the escape.
  const std::vector<Case> cases = {
      {"data_x\n", FileKind::Cif},
      {"# written by hand\n\n   # indented comment\nDATA_x\n", FileKind::Cif},
      {"#\\#CIF_2.0\n", FileKind::Cif},
      {"\xEF\xBB\xBF"
       "data_x\n",
       FileKind::Cif},
      {"_cell_length_a 5\n", FileKind::Cif},
      {"loop_ _a 1\n", FileKind::Cif},
      {"data_x\n_title\n;\nTITL not a card here\n;\n", FileKind::Cif},
      {"TITL x in P-1\n", FileKind::Shelx},
      {"REM first\ncell 0.71 5 5 5 90 90 90\n", FileKind::Shelx},
      {"REM first\r\nLATT -2\r\n", FileKind::Shelx},
      {"C1 1 0 0 0\nSYMM -x,-y,-z\n", FileKind::Shelx},
      {"TITLE of something\nCELLS\n", std::nullopt},
      {"hello\n", std::nullopt},
      {"", std::nullopt},
      {"# only a comment\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RecogniseFileKind(c.text), c.kind);
  }
}

TEST(ReadFileContent, ReadsEitherKindAndRefusesTheRest) {
  Status status;
  const FileContent cif = ReadFileContent(
      "\xEF\xBB\xBF"
      "data_b\n_symmetry_equiv_pos_as_xyz x,y,z\n",
      status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  // The three bytes of the byte order mark must be skipped here as well, or the header data_b
  // would not stand at the start of its line.
  EXPECT_EQ(cif.Kind, FileKind::Cif);
  EXPECT_EQ(cif.BlockName, "b");
  const FileContent shelx = ReadFileContent("TITL\nLATT -1\n", status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  EXPECT_EQ(shelx.Kind, FileKind::Shelx);
  // LATT -1 means a primitive lattice without inversion, so the single triplet is the identity,
  // which the file does not write out.
  EXPECT_EQ(shelx.Triplets.size(), 1u);

  struct Case {
    const char* text;
    const char* message;
  };
  // An empty text has a message of its own, although RecogniseFileKind gives the same answer for
  // it as for unusable content. The second literal is split after \x7f because the E that follows
  // is a hex digit too.
  const std::vector<Case> cases = {
      {"", "Error: The file is empty"},
      {"\x7f"
       "ELF\x01\x01",
       "Error: The file is neither a CIF nor a SHELX file"},
      {"just some text\n", "Error: The file is neither a CIF nor a SHELX file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Status failed;
    EXPECT_TRUE(ReadFileContent(c.text, failed).Triplets.empty());
    EXPECT_EQ(failed.Message, c.message);
  }
}

// A CIF as refinement programs write it: the old and the new tags side by
// side, a loop of operations with ids, and the instruction file embedded in
// a text field, whose cards must not make it a SHELX file.
const char* const RefinementCif = R"(#\#CIF_1.1
# CIF written by hand in the shape refinement programs use
data_global
_audit_creation_method 'by hand'

data_sample_a
_audit_creation_date              2026-12-22
_chemical_formula_sum             'C12 H10 N2 O'
_space_group_crystal_system       monoclinic
_space_group_IT_number            14
_space_group_name_H-M_alt         'P 21/c'
_space_group_name_Hall            '-P 2ybc'
_symmetry_space_group_name_H-M    'P 1 21/c 1'
loop_
 _space_group_symop_id
 _space_group_symop_operation_xyz
 1 'x, y, z'
 2 '-x, y+1/2, -z+1/2'
 3 '-x, -y, -z'
 4 'x, -y-1/2, z-1/2'
_cell_length_a                    7.4520(3)
_cell_length_b                    11.2011(5)
_cell_length_c                    12.0932(6)
_cell_angle_alpha                 90
_cell_angle_beta                  101.872(2)
_cell_angle_gamma                 90
_cell_volume                      987.8(1)
_shelx_res_file
;
TITL sample_a in P2(1)/c
CELL 0.71073 7.452 11.2011 12.0932 90 101.872 90
LATT 1
SYMM -X, 1/2+Y, 1/2-Z
END
;
loop_
 _atom_site_label
 _atom_site_fract_x
 _atom_site_fract_y
 _atom_site_fract_z
 O1 0.1234(2) 0.5678(1) 0.9012(1)
 N1 0.2345(3) 0.6789(2) 0.0123(2)
)";

// A result file as a refinement leaves it: remarks, scattering factors,
// weights, atoms with continuation lines, and peaks after the HKLF card.
const char* const RefinementRes = R"(TITL sample_a in P2(1)/c
    sample_a.res
    created by hand
CELL  0.71073   7.4520  11.2011  12.0932   90.000  101.872   90.000
ZERR    4.00   0.0003   0.0005   0.0006    0.000    0.002    0.000
LATT  1
SYMM 0.5-X, 0.5+Y, 0.5-Z
SFAC C H N O
UNIT 48 40 8 4
L.S. 10
BOND $H
FMAP 2
PLAN 20
WGHT    0.042300    0.310000
FVAR       0.45678
O1    4    0.123400    0.567800    0.901200    11.00000    0.02561    0.03012 =
         0.02215   -0.00112    0.00523   -0.00087
N1    3    0.234500    0.678900    0.012300    11.00000    0.02011
HKLF 4

REM  sample_a in P2(1)/c
REM wR2 = 0.1023, GooF = S = 1.045, Restrained GooF = 1.045 for all data
END

WGHT      0.0421      0.3125
Q1    1   0.3456  0.4567  0.5678  11.00000  0.05    0.31
)";

TEST(ReadFileContent, ReadsFilesAsRefinementProgramsWriteThem) {
  struct Case {
    const char* name;
    const char* text;
    FileKind kind;
    const char* block;
    // Counts what the reader returns, not the order of the group. The CIF lists its four
    // operations; the result file gives three, namely the identity, its one SYMM card and the
    // inversion that LATT 1 implies.
    std::size_t operations;
    const char* hermannMauguin;
  };
  // The CIF opens with data_global, which has no operations, so the block taken must be sample_a.
  // It also carries two Hermann-Mauguin names, of which 'P 21/c' is expected. A SHELX file has no
  // blocks and leaves the block name empty.
  const std::vector<Case> cases = {
      {"CIF", RefinementCif, FileKind::Cif, "sample_a", 4, "P 21/c"},
      {"result file", RefinementRes, FileKind::Shelx, "", 3, "P2(1)/c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Status status;
    const FileContent content = ReadFileContent(c.text, status);
    ASSERT_FALSE(Failed(status)) << status.Message;
    EXPECT_EQ(content.Kind, c.kind);
    EXPECT_EQ(content.BlockName, c.block);
    EXPECT_EQ(content.Names.HermannMauguin, c.hermannMauguin);
    const OperationList list = ReadTriplets(content.Triplets, status);
    EXPECT_FALSE(Failed(status)) << status.Message;
    EXPECT_EQ(list.Operations.size(), c.operations);
    ASSERT_TRUE(content.Cell.has_value());
    // One set of numbers serves both files. In the CIF the uncertainty in brackets is dropped, so
    // 7.4520(3) reads as 7.452. On the CELL card the first number is the wavelength and must not
    // be taken for a cell length.
    const CellParameters expected = {7.452, 11.2011, 12.0932, 90, 101.872, 90};
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_DOUBLE_EQ((*content.Cell)[i], expected[i]);
  }
}

TEST(ReadCrystallographicFile, ReadsAPathAndNamesTheFilesItCannotRead) {
  const std::string path = ::testing::TempDir() + "tolvex_reader_test.ins";
  const std::string text = "TITL t in P-1\nCELL 0.71 5 6 7 90 90 90\nSYMM -x,-y,-z\n";
  // Binary mode keeps the line ends as they are on platforms that would translate them, so the
  // text read back can be compared byte for byte.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  // Closing writes out the buffered bytes; before that, a reader opening the same path might find
  // the file empty or cut short.
  std::fclose(file);

  Status status;
  // An empty optional compares unequal to a string, so this also fails when the file could not be
  // read.
  EXPECT_EQ(ReadFileText(path, nullptr, status), text);
  const FileContent content = ReadCrystallographicFile(path, nullptr, status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  EXPECT_EQ(content.Kind, FileKind::Shelx);
  EXPECT_EQ(content.Names.HermannMauguin, "P-1");
  // The checks between writing and this line are EXPECTs, which let the test go on, so the file is
  // removed even when one of them fails.
  std::remove(path.c_str());

  const std::string missing = ::testing::TempDir() + "tolvex_no_such_file.cif";
  Status absent;
  EXPECT_TRUE(ReadCrystallographicFile(missing, nullptr, absent).Triplets.empty());
  EXPECT_EQ(absent.Message, "Error: File \"" + missing + "\" does not exist");

  // A directory exists but holds no text to read, which is why it must give the message for an
  // unreadable file and not the one for a missing file.
  Status directory;
  EXPECT_FALSE(ReadFileText(::testing::TempDir(), nullptr, directory).has_value());
  EXPECT_EQ(directory.Message, "Error: Cannot read file \"" + ::testing::TempDir() + "\"");
}

}  // namespace
}  // namespace tolvex
