// The export writers: triplets and Maple matrices of the full group, the AVS
// Space file, Shelx and SCHAKAL cards, and the printed change of basis.
#include "output/export_formats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/group_names.h"
#include "support/capture.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using namespace testing;

// C 1 2/c 1 in its compact form: the inversion at the origin and the C
// centring are implied, the list holds x,y,z and the twofold with c/2.
struct CentredMonoclinic : HandGroup {
  // Translations count twelfths of a cell edge, so {0, 0, 6} is c/2, and -1 is the code for an
  // inversion at the origin. Two listed operations, two inversion states and two centring vectors
  // make the eight operations that the triplet and Maple tests below expect.
  CentredMonoclinic() : HandGroup('C', -1, {Op(IdentityRotMx), Op(Two_y, {0, 0, 6})}) {}
};

// P 1 21/c 1 in its compact form.
struct ScrewMonoclinic : HandGroup {
  ScrewMonoclinic() : HandGroup('P', -1, {Op(IdentityRotMx), Op(Two_y, {0, 6, 0})}) {}
};

// A P lattice has just the zero translation and code 0 adds no inversion, so there is one block
// and nothing for a header to tell apart. The blank line still ends the list, and 6 twelfths along
// y come out as +1/2.
TEST(AllXYZ, PrimitiveAcentricGroupHasNoBlockHeaders) {
  Status status;
  HandGroup g('P', 0, {Op(IdentityRotMx), Op(Two_y, {0, 6, 0})});
  EXPECT_EQ(Capture([&](std::FILE* out) { PutAllXYZ(g.Group, out, status); }),
            "x, y, z\n-x, y+1/2, -z\n\n");
}

// Centring changes slowest, then inversion, then the place in the list. Inverting -x, y, -z+1/2
// gives z-1/2, which is written as z+1/2 because the signed range keeps +1/2 and not -1/2.
TEST(AllXYZ, CentrosymmetricCentredGroupInFourBlocks) {
  Status status;
  CentredMonoclinic g;
  EXPECT_EQ(Capture([&](std::FILE* out) { PutAllXYZ(g.Group, out, status); }),
            "# +(0 0 0) Inversion-Flag = 0\n"
            "x, y, z\n"
            "-x, y, -z+1/2\n"
            "# +(0 0 0) Inversion-Flag = 1\n"
            "-x, -y, -z\n"
            "x, -y, z+1/2\n"
            "# +(1/2 1/2 0) Inversion-Flag = 0\n"
            "x+1/2, y+1/2, z\n"
            "-x+1/2, y+1/2, -z+1/2\n"
            "# +(1/2 1/2 0) Inversion-Flag = 1\n"
            "-x+1/2, -y+1/2, -z\n"
            "x+1/2, -y+1/2, z+1/2\n"
            "\n");
  EXPECT_EQ(status.Message, "");
}

// With centring alone a header carries the vector, with inversion alone the flag. For R the stored
// 2/3 is 8 twelfths, above one half, so 12 is taken off and -4 gives x-1/3; the 1/3 of y stays as
// it is.
TEST(AllXYZ, BlockHeadersWithOnlyOneOfTheTwoKinds) {
  Status status;
  HandGroup rhombohedral('R', 0, {Op(IdentityRotMx)});
  // The header shows the centring translation as stored, in 0..1; the
  // triplet moves it into -1/2 .. 1/2.
  EXPECT_EQ(Capture([&](std::FILE* out) { PutAllXYZ(rhombohedral.Group, out, status); }),
            "# +(0 0 0)\nx, y, z\n"
            "# +(2/3 1/3 1/3)\nx-1/3, y+1/3, z+1/3\n"
            "# +(1/3 2/3 2/3)\nx+1/3, y-1/3, z-1/3\n"
            "\n");
  HandGroup centric('P', -1, {Op(IdentityRotMx)});
  EXPECT_EQ(Capture([&](std::FILE* out) { PutAllXYZ(centric.Group, out, status); }),
            "# Inversion-Flag = 0\nx, y, z\n# Inversion-Flag = 1\n-x, -y, -z\n\n");
}

// Operations are written one after another, so a failure keeps the lines before it: x, y, z is out
// already, and the third operation does not follow.
TEST(AllXYZ, UnwritableOperationStopsWithoutTheBlankLine) {
  Status status;
  // Nine ten-digit coefficients make a triplet longer than the writer's buffer, which is the
  // failure wanted here.
  const RotMx huge = {1000000000, 1000000000, 1000000000, 1000000000, 1000000000,
                      1000000000, 1000000000, 1000000000, 1000000000};
  HandGroup g('P', 0, {Op(IdentityRotMx), Op(huge), Op(Two_z)});
  EXPECT_EQ(Capture([&](std::FILE* out) { PutAllXYZ(g.Group, out, status); }), "x, y, z\n");
  // The triplet writer's own message comes first and is kept.
  EXPECT_EQ(status.Message, "Internal Error: RTMx2XYZ(): BufferXYZ too small");
}

// The counter behind m1 to m8 must not restart at a header, or later matrices would reuse the
// names of earlier ones in Maple. In m4 the inverted translation -6 becomes 6 twelfths again,
// written 1/2.
TEST(Maple, NumbersRunOnAcrossTheBlocks) {
  Status status;
  CentredMonoclinic g;
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteMapleList(g.Group, out, status); }),
            "# +(0 0 0) Inversion-Flag = 0\n"
            "m1 := matrix(4,4, [ 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]);\n"
            "m2 := matrix(4,4, [ -1,0,0,0, 0,1,0,0, 0,0,-1,1/2, 0,0,0,1]);\n"
            "# +(0 0 0) Inversion-Flag = 1\n"
            "m3 := matrix(4,4, [ -1,0,0,0, 0,-1,0,0, 0,0,-1,0, 0,0,0,1]);\n"
            "m4 := matrix(4,4, [ 1,0,0,0, 0,-1,0,0, 0,0,1,1/2, 0,0,0,1]);\n"
            "# +(1/2 1/2 0) Inversion-Flag = 0\n"
            "m5 := matrix(4,4, [ 1,0,0,1/2, 0,1,0,1/2, 0,0,1,0, 0,0,0,1]);\n"
            "m6 := matrix(4,4, [ -1,0,0,1/2, 0,1,0,1/2, 0,0,-1,1/2, 0,0,0,1]);\n"
            "# +(1/2 1/2 0) Inversion-Flag = 1\n"
            "m7 := matrix(4,4, [ -1,0,0,1/2, 0,-1,0,1/2, 0,0,-1,0, 0,0,0,1]);\n"
            "m8 := matrix(4,4, [ 1,0,0,1/2, 0,-1,0,1/2, 0,0,1,1/2, 0,0,0,1]);\n"
            "\n");
}

TEST(Maple, MatrixTranslationInTheSignedRange) {
  Status status;
  // 1 and 12 are the denominators of rotation and translation. 9/12 becomes -3/12, 6/12 stays and
  // 8/12 becomes -4/12, which gives -1/4, 1/2 and -1/3 in lowest terms.
  EXPECT_EQ(Capture([&](std::FILE* out) {
              WriteMapleMatrix(Op(IdentityRotMx, {9, 6, 8}), 1, 12, "s", out, status);
            }),
            "s := matrix(4,4, [ 1,0,0,-1/4, 0,1,0,1/2, 0,0,1,-1/3, 0,0,0,1]);\n");
}

// Both groups give a count of 1, for different reasons: the lone identity is written, whereas the
// screw group drops the identity from its two operations. These records are given no table row, so
// the title takes number 0 and the Hall symbol, or 'Unknown' where none was set.
TEST(SpaceFile, CountLeavesOutTheIdentityUnlessItIsAlone) {
  Status status;
  HandGroup single('P', 0, {Op(IdentityRotMx)});
  std::strcpy(single.Group.HallSymbol.data(), " P 1 (1 0 0)");
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteSpaceFile(single.Group, out, status); }),
            "0 ' P 1 (1 0 0)'\n"
            "1\n"
            "   1.00000000   0.00000000   0.00000000   0.00000000\n"
            "   0.00000000   1.00000000   0.00000000   0.00000000\n"
            "   0.00000000   0.00000000   1.00000000   0.00000000\n"
            ":\n");

  HandGroup screw('P', 0, {Op(IdentityRotMx), Op(Two_z, {0, 0, 6})});
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteSpaceFile(screw.Group, out, status); }),
            "0 'Unknown'\n"
            "1\n"
            "  -1.00000000   0.00000000   0.00000000   0.00000000\n"
            "   0.00000000  -1.00000000   0.00000000   0.00000000\n"
            "   0.00000000   0.00000000   1.00000000   0.50000000\n"
            ":\n");
}

TEST(SpaceFile, FullGroupTranslationsStayInTheCell) {
  Status status;
  HandGroup g('I', -1, {Op(IdentityRotMx)});
  const std::string inversion =
      "  -1.00000000   0.00000000   0.00000000   0.00000000\n"
      "   0.00000000  -1.00000000   0.00000000   0.00000000\n"
      "   0.00000000   0.00000000  -1.00000000   0.00000000\n"
      ":\n";
  const std::string centring =
      "   1.00000000   0.00000000   0.00000000   0.50000000\n"
      "   0.00000000   1.00000000   0.00000000   0.50000000\n"
      "   0.00000000   0.00000000   1.00000000   0.50000000\n"
      ":\n";
  const std::string centredInversion =
      "  -1.00000000   0.00000000   0.00000000   0.50000000\n"
      "   0.00000000  -1.00000000   0.00000000   0.50000000\n"
      "   0.00000000   0.00000000  -1.00000000   0.50000000\n"
      ":\n";
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteSpaceFile(g.Group, out, status); }),
            "0 'Unknown'\n3\n" + inversion + centring + centredInversion);
}

// The name is the part after '=' where there is one, without its underscores: P_21/c = P_1_21/c_1
// gives P121/c1. The extension alters the number: b1 leaves 14, b2 makes 12004 from 4, and R makes
// 20146 from 146 and adds :R to the name.
TEST(SpaceFile, TitleFromTheTableRow) {
  Status status;
  struct Case {
    TabSgNameRow Row;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {{"-P 2ybc", 14, "b1", "P_21/c = P_1_21/c_1"}, "14 'P121/c1'\n"},
      {{" P 2yb", 4, "b2", "P_21 = P_1_21_1"}, "12004 'P1211'\n"},
      {{" P 3*", 146, "R", "R_3"}, "20146 'R3:R'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Expected);
    HandGroup g('P', 0, {Op(IdentityRotMx)});
    // The record just points at the row, so cases has to outlive the call.
    g.Group.TabSgName = &c.Row;
    const std::string text = Capture([&](std::FILE* out) { WriteSpaceFile(g.Group, out, status); });
    // The operations after the title line are not compared. Without a newline, find gives npos,
    // npos + 1 wraps to 0 and the empty prefix fails the check.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.Expected);
  }
  EXPECT_EQ(status.Message, "");
}

// The positive LATT number stands for the inversion, so the SYMM cards cover the listed operations
// alone, and the identity gets no card. The shift is written first and as a decimal: y+1/2 becomes
// .5+Y.
TEST(Shelx, CentrosymmetricPrimitiveMonoclinic) {
  Status status;
  ScrewMonoclinic g;
  EXPECT_EQ(Capture([&](std::FILE* out) { PutShelx(g.Group, out, status); }),
            "LATT  1\nSYMM -X, .5+Y, -Z\n\n");
}

// The magnitude follows the lattice letter and the sign follows the centric code, positive for -1
// and negative for 0. The list holds the identity alone, so no SYMM card follows.
TEST(Shelx, LatticeNumberAndSign) {
  Status status;
  struct Case {
    int Lattice;
    // Matters for R, where obverse is the setting that has a number.
    int AuxInfo;
    int CentricCode;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {'P', AI_Unknown, -1, "LATT  1\n\n"}, {'P', AI_Unknown, 0, "LATT -1\n\n"},
      {'I', AI_Unknown, 0, "LATT -2\n\n"}, {'I', AI_Unknown, -1, "LATT  2\n\n"},
      {'R', AI_Obverse, -1, "LATT  3\n\n"}, {'F', AI_Unknown, -1, "LATT  4\n\n"},
      {'A', AI_Unknown, 0, "LATT -5\n\n"}, {'B', AI_Unknown, 0, "LATT -6\n\n"},
      {'C', AI_Unknown, -1, "LATT  7\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Expected);
    HandGroup g(c.Lattice, c.CentricCode, {Op(IdentityRotMx)});
    g.Group.AuxInfo = c.AuxInfo;
    EXPECT_EQ(Capture([&](std::FILE* out) { PutShelx(g.Group, out, status); }), c.Expected);
    EXPECT_EQ(status.Message, "");
  }
}

// The inversion through x = 1/4 is an ordinary listed operation here, with centric code 0, so LATT
// stays negative and the operation gets its own card: 6 twelfths along x give .5-X. The warning
// goes into the output as text; it is no failure, and the status stays empty.
TEST(Shelx, CentreOffOriginWarnsAndStaysNegative) {
  Status status;
  HandGroup g('P', 0, {Op(IdentityRotMx), Op(MinusIdentity, {6, 0, 0})});
  g.Group.CentreOffOrigin = 1;
  EXPECT_EQ(Capture([&](std::FILE* out) { PutShelx(g.Group, out, status); }),
            "***WARNING***: Shelx manual: the origin MUST lie on a center of symmetry\n"
            "LATT -1\n"
            "SYMM .5-X, -Y, -Z\n"
            "\n");
  EXPECT_EQ(status.Message, "");
}

TEST(Shelx, RhombohedralOtherThanObverseIsRefused) {
  // The reverse setting has no LATT number either: it is refused like S and T
  // rather than written as LATT 0.
  struct Case {
    int Lattice;
    int AuxInfo;
  };
  // S is tried with AI_Obverse to show that the letter itself is refused, not just the setting.
  for (const Case& c : std::vector<Case>{{'R', AI_Reverse}, {'R', AI_Unknown}, {'S', AI_Obverse}, {'T', AI_Unknown}}) {
    // Lattice is an int, and without the cast the trace would show a character code.
    SCOPED_TRACE(static_cast<char>(c.Lattice));
    // The expected message is the same in each case, so with a shared status one left by an
    // earlier case would hide a case that set none.
    Status status;
    HandGroup g(c.Lattice, -1, {Op(IdentityRotMx), Op({0, -1, 0, 1, -1, 0, 0, 0, 1})});
    g.Group.AuxInfo = c.AuxInfo;
    // The refusal comes before any output, so not even the LATT card is written.
    EXPECT_EQ(Capture([&](std::FILE* out) { PutShelx(g.Group, out, status); }), "");
    EXPECT_EQ(status.Message, "Shelx supports R-obverse only");
  }
}

TEST(Shelx, UnknownCentringLetterIsAnInternalError) {
  Status status;
  const Vec3 zero = {0, 0, 0};
  // This record, with the zero vector as its single translation, replaces the P lattice. The group
  // only points to it, so unknown and zero must live until PutShelx returns.
  const LatticeTr unknown{'Q', 1, &zero};
  HandGroup g('P', 0, {Op(IdentityRotMx)});
  g.Group.Lattice = &unknown;
  EXPECT_EQ(Capture([&](std::FILE* out) { PutShelx(g.Group, out, status); }), "");
  EXPECT_EQ(status.Message, "Internal Error: PutShelx()");
}

// The inversion gets a DU card of its own, ahead of the one that joins the centring vectors with
// semicolons. The zero vector is left out, so F shows three entries and R two. With the identity
// alone in the list there is no SY card.
TEST(Schakal, CentringCards) {
  Status status;
  HandGroup face('F', -1, {Op(IdentityRotMx)});
  EXPECT_EQ(Capture([&](std::FILE* out) { PutSchakal(face.Group, out, status); }),
            "DU -x,-y,-z\n"
            "DU x,y+1/2,z+1/2 ; x+1/2,y,z+1/2 ; x+1/2,y+1/2,z\n"
            "\n");
  HandGroup rhombohedral('R', 0, {Op(IdentityRotMx)});
  EXPECT_EQ(Capture([&](std::FILE* out) { PutSchakal(rhombohedral.Group, out, status); }),
            "DU x-1/3,y+1/3,z+1/3 ; x+1/3,y-1/3,z-1/3\n"
            "\n");
}

// The identity is left out before the operations are counted off in fours: five rotations fill one
// card and start a second. A group with one further operation gets a single short card with no
// separator left over.
TEST(Schakal, FourOperationsToACard) {
  Status status;
  // P 6: the identity and five rotations about c.
  HandGroup g(
      'P', 0,
      {Op(IdentityRotMx), Op({1, -1, 0, 1, 0, 0, 0, 0, 1}), Op({0, -1, 0, 1, -1, 0, 0, 0, 1}),
       Op(Two_z), Op({-1, 1, 0, -1, 0, 0, 0, 0, 1}), Op({0, 1, 0, -1, 1, 0, 0, 0, 1})});
  EXPECT_EQ(Capture([&](std::FILE* out) { PutSchakal(g.Group, out, status); }),
            "SY x-y,x,z ; -y,x-y,z ; -x,-y,z ; -x+y,-x,z\n"
            "SY y,-x+y,z\n"
            "\n");
  HandGroup two('P', 0, {Op(IdentityRotMx), Op(Two_z, {0, 0, 6})});
  EXPECT_EQ(Capture([&](std::FILE* out) { PutSchakal(two.Group, out, status); }),
            "SY -x,-y,z+1/2\n\n");
}

TEST(ChangeOfBasisText, TripletsAndMapleMatrices) {
  Status status;
  // From a hexagonal-type cell to its C-centred orthohexagonal partner and back
  // (rotations in twelfths, translations in seventy-seconds).
  const RTMx cb = Op({12, 12, 0, -12, 12, 0, 0, 0, 12}, {0, 0, 18});
  // The product with cb is the identity: its first entry is (12*6 + 12*6) / 144 = 1 and the one
  // beside it (-72 + 72) / 144 = 0. Entries of 6 are halves and bring out coefficients such as
  // 1/2*x.
  const RTMx inv = Op({6, -6, 0, 6, 6, 0, 0, 0, 12}, {0, 0, -18});
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteChangeOfBasis(cb, inv, 0, out, status); }),
            "   CBMx = x+y, -x+y, z+1/4\n"
            "InvCBMx = 1/2*x-1/2*y, 1/2*x+1/2*y, z-1/4\n");
  // The flag 1 selects the Maple form, where the label becomes the name of the matrix. The
  // translation -18/72 keeps its sign as -1/4.
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteChangeOfBasis(cb, inv, 1, out, status); }),
            "   CBMx := matrix(4,4, [ 1,1,0,0, -1,1,0,0, 0,0,1,1/4, 0,0,0,1]);\n"
            "InvCBMx := matrix(4,4, [ 1/2,-1/2,0,0, 1/2,1/2,0,0, 0,0,1,-1/4, 0,0,0,1]);\n");
  EXPECT_EQ(status.Message, "");
}

}  // namespace
}  // namespace tolvex
