// Tests of SHELX reading: the operations that LATT 1 to 7 and -1 to -7 imply,
// SYMM cards with continuations and comments, CELL, the title's name, errors.
#include "input/shelx_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvex {
namespace {

// Runs SHELX cards through ReadShelxContent and then looks at the operations, the cell and the
// name that result. ReadWithoutError does the reading where no error is expected, Operations turns
// the triplets into matrices, and Contains looks for one operation among them. Operations that the
// lattice type implies arrive as triplets just like those from SYMM cards, so one path checks
// both. Texts that must fail are given to ReadShelxContent directly, each with its own Status.
FileContent ReadWithoutError(const std::string& text) {
  Status status;
  FileContent content = ReadShelxContent(text, status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  EXPECT_EQ(content.Kind, FileKind::Shelx);
  return content;
}

// Checks the second stage on its own: triplets taken without complaint by the SHELX reader may
// still fail when they are turned into matrices.
OperationList Operations(const FileContent& content) {
  Status status;
  OperationList list = ReadTriplets(content.Triplets, status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  return list;
}

// Compares exactly, without reducing the translation, so T has to be given in twelfths from 0 to
// 11, as the reader returns it.
bool Contains(const OperationList& list, const RotMx& R, const Vec3& T) {
  return std::any_of(list.Operations.begin(), list.Operations.end(),
                     [&](const RTMx& op) { return op.R == R && op.T == T; });
}

TEST(ReadShelxContent, AddsTheCentringAndTheInversionOfEachLatticeType) {
  struct Case {
    int latt;
    std::vector<Vec3> centring;  // in twelfths, the origin left out
  };
  // The vectors are fractions times twelve: {8, 4, 4} is (2/3, 1/3, 1/3), the first rhombohedral
  // centring in its obverse setting.
  const std::vector<Case> cases = {
      {1, {}},
      {2, {{6, 6, 6}}},
      {3, {{8, 4, 4}, {4, 8, 8}}},
      {4, {{0, 6, 6}, {6, 0, 6}, {6, 6, 0}}},
      {5, {{0, 6, 6}}},
      {6, {{6, 0, 6}}},
      {7, {{6, 6, 0}}},
  };
  for (const Case& c : cases) {
    for (const int sign : {1, -1}) {
      const int latt = sign * c.latt;
      SCOPED_TRACE(latt);
      const OperationList list =
          Operations(ReadWithoutError("TITL test\nLATT " + std::to_string(latt) + "\nEND\n"));
      // The sign of the LATT number alone decides on the inversion; the centring is the same for 4
      // and -4.
      const bool centric = latt > 0;
      // The inversion is added once and not combined with the centring vectors. LATT 4 thus gives
      // 1 + 3 + 1 = 5 operations, although the group they generate has 8; the missing products are
      // left to whoever closes the group.
      EXPECT_EQ(list.Operations.size(), 1 + c.centring.size() + (centric ? 1 : 0));
      EXPECT_TRUE(Contains(list, IdentityRotMx, {0, 0, 0}));
      for (const Vec3& t : c.centring) EXPECT_TRUE(Contains(list, IdentityRotMx, t));
      EXPECT_EQ(Contains(list, InversionRotMx, {0, 0, 0}), centric);
    }
  }
}

TEST(ReadShelxContent, ReadsSymmCardsAndCellAndNoLattMeansCentric) {
  const std::string text =
      "TITL compound_a in P2(1)/c\n"
      "CELL 0.71073 5.4310 6.0 7.25 90 101.5 90\n"
      "ZERR 4 0.001 0.001 0.001 0 0.01 0\n"
      "REM SYMM -x, -y, -z ! a remark is no card\n"
      "symm -X, 1/2+Y, 1/2-Z ! the twofold screw\n"
      "SFAC C H\n"
      "C1 1 0.1 0.2 0.3 11.0 =\n"
      "   0.05\n"
      "SYMM x, =\n"
      "  -y, z\n"
      " SYMM x, y+1/3, z\n"
      "HKLF 4\n"
      "END\n"
      "SYMM x+1/2, y, z\n";
  const FileContent content = ReadWithoutError(text);
  ASSERT_TRUE(content.Cell.has_value());
  const CellParameters expected = {5.431, 6.0, 7.25, 90, 101.5, 90};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_DOUBLE_EQ((*content.Cell)[i], expected[i]);
  EXPECT_EQ(content.Names.HermannMauguin, "P2(1)/c");
  EXPECT_TRUE(content.BlockName.empty());

  const OperationList list = Operations(content);
  // The identity, two SYMM cards and the inversion of the implied LATT 1.
  ASSERT_EQ(list.Operations.size(), 4u);
  EXPECT_TRUE(Contains(list, {-1, 0, 0, 0, 1, 0, 0, 0, -1}, {0, 6, 6}));
  EXPECT_TRUE(Contains(list, {1, 0, 0, 0, -1, 0, 0, 0, 1}, {0, 0, 0}));
  EXPECT_TRUE(Contains(list, InversionRotMx, {0, 0, 0}));
  std::vector<int> lines;
  for (const SourceTriplet& triplet : content.Triplets) lines.push_back(triplet.Line);
  EXPECT_EQ(lines, (std::vector<int>{0, 5, 9, 0}));
}

TEST(ReadShelxContent, TakesANameFromTheTitleOnlyWhenItLooksLikeASymbol) {
  struct Case {
    const char* title;
    const char* name;
  };
  // The name is what follows the last "in", so "run in water in Pbca" gives Pbca and not water. A
  // capital lattice letter is needed but not enough: Progress and a lone P are refused, as is
  // p21/c in small letters. A title without "in" yields no name even if it is a symbol.
  const std::vector<Case> cases = {
      {"TITL abc in P2(1)/c", "P2(1)/c"},
      {"TITL sample_1 in P-1", "P-1"},
      {"TITL x in Fm-3m", "Fm-3m"},
      {"TITL x in P6(3)/mmc", "P6(3)/mmc"},
      {"TITL run in water in Pbca", "Pbca"},
      {"TITL structure in Progress", ""},
      {"TITL solved in P", ""},
      {"TITL Pbca", ""},
      {"TITL x in", ""},
      {"TITL x in p21/c", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(
        ReadWithoutError(std::string(c.title) + "\nCELL 1 5 5 5 90 90 90\n").Names.HermannMauguin,
        c.name);
  }
}

TEST(ReadShelxContent, ReportsCardsThatCannotBeRead) {
  struct Case {
    const char* text;
    const char* message;
  };
  // LATT takes exactly one whole number of size 1 to 7, so 0, a letter, nothing or two numbers
  // give the same message. A repeated LATT or CELL is refused instead of replacing the first, even
  // when both agree. The value 9O ends in the letter O. The SYMM card is empty once its comment is
  // removed, and the blank line before it is counted.
  const std::vector<Case> cases = {
      {"TITL\nLATT 8\n",
       "Error: SHELX line 2: LATT needs one lattice type from 1 to 7 or -1 to -7"},
      {"LATT 0\n", "Error: SHELX line 1: LATT needs one lattice type from 1 to 7 or -1 to -7"},
      {"LATT C\n", "Error: SHELX line 1: LATT needs one lattice type from 1 to 7 or -1 to -7"},
      {"LATT\n", "Error: SHELX line 1: LATT needs one lattice type from 1 to 7 or -1 to -7"},
      {"LATT 1 2\n", "Error: SHELX line 1: LATT needs one lattice type from 1 to 7 or -1 to -7"},
      {"LATT 1\nLATT -1\n", "Error: SHELX line 2: a second LATT card"},
      {"CELL 0.7 5 5 5 90 90\n",
       "Error: SHELX line 1: CELL needs the wavelength and the six cell parameters"},
      {"CELL 0.7 5 5 5 90 90 9O\n", "Error: SHELX line 1: CELL value \"9O\" is not a number"},
      {"CELL 1 5 5 5 90 90 90\nCELL 1 5 5 5 90 90 90\n", "Error: SHELX line 2: a second CELL card"},
      {"TITL\n\nSYMM ! nothing\n", "Error: SHELX line 3: SYMM without an operation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Status status;
    const FileContent content = ReadShelxContent(c.text, status);
    EXPECT_EQ(status.Message, c.message);
    // The identity and the lattice operations must not be handed out on failure either, since a
    // caller could mistake them for a complete group.
    EXPECT_TRUE(content.Triplets.empty());
  }
}

}  // namespace
}  // namespace tolvex
