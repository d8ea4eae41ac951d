// The group listing: its heading lines, the seminvariant block and the three
// forms of the operation list (none, triplets, verbose blocks).
#include "output/group_listing.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/group_names.h"
#include "support/capture.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using namespace testing;

// P 1 21 1: the identity and the twofold screw along b.
struct ScrewMonoclinic : HandGroup {
  // The heading prints the fields below as they are stored, so they must be kept in step by hand
  // with the two operations given here.
  ScrewMonoclinic() : HandGroup('P', 0, {Op(IdentityRotMx), Op(Two_y, {0, 6, 0})}) {
    Group.PointGroup = PG_2;
    Group.XtalSystem = XS_Monoclinic;
    Group.UniqueAxis = 'y';
    // This code shows in the verbose entries but is not added to the Unique Axis line.
    Group.UniqueAxisDirCode = '=';
    Group.SiVectorCount = 3;
    // Three vectors along the axes with moduli 2, 0, 2. The 0 belongs to b, the polar direction,
    // along which no symmetry element fixes the origin.
    Group.SiVector = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Group.SiModulus = {2, 0, 2};
  }
};

// The lattice is P and there is no inversion, so both orders equal the two listed operations.
const std::string Heading =
    "Point Group  2\n"
    "Laue  Group  2/m\n"
    "Monoclinic\n"
    "Unique Axis  y\n"
    "\n"
    "Order     2\n"
    "Order P   2\n"
    "\n";

// A modulus of 0 is printed as a number like the others. The block brings its own closing blank
// line, so a case can leave it out whole.
const std::string Seminvariants =
    "s.i.Vector  Modulus\n"
    "  1  0  0   2\n"
    "  0  1  0   0\n"
    "  0  0  1   2\n"
    "\n";

const std::string TripletList =
    "#List     2\n"
    "\n"
    "x, y, z\n"
    "-x, y+1/2, -z\n"
    "\n";

// An entry has its number, the rotation order, the axis, two codes and the triplet on one line,
// then the matrix with the translation as a fourth column, and a blank line. The identity has no
// axis and shows zeros.
const std::string VerboseList =
    "#List     2\n"
    "\n"
    "(1)    1    [ 0  0  0] 'o' '.'    x, y, z\n"
    "  1  0  0      0\n"
    "  0  1  0      0\n"
    "  0  0  1      0\n"
    "\n"
    "(2)    2    [ 0  1  0] 'y' '='    -x, y+1/2, -z\n"
    " -1  0  0      0\n"
    "  0  1  0    1/2\n"
    "  0  0 -1      0\n"
    "\n";

// Verbose decides the form whatever ListXYZ says, so both verbose cases expect the same text. A
// SiVectorCount of -1 removes the seminvariant block altogether, while 0 still prints its title
// line and blank line.
TEST(GroupListing, OperationListFollowsTheFlags) {
  Status status;
  struct Case {
    const char* Name;
    int ListXYZ;
    int Verbose;
    int SiVectorCount;
    std::string Expected;
  };
  const std::vector<Case> cases = {
      {"no list", 0, 0, 3, Heading + Seminvariants},
      {"triplets", 1, 0, 3, Heading + Seminvariants + TripletList},
      {"verbose", 0, 1, 3, Heading + Seminvariants + VerboseList},
      {"verbose triplets", 1, 1, 3, Heading + Seminvariants + VerboseList},
      {"no seminvariants", 1, 0, -1, Heading + TripletList},
      {"no seminvariant vector", 0, 0, 0, Heading + "s.i.Vector  Modulus\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Built anew for each case because the count is overwritten.
    ScrewMonoclinic g;
    g.Group.SiVectorCount = c.SiVectorCount;
    EXPECT_EQ(Capture([&](std::FILE* out) {
                WriteGroupListing(g.Group, c.ListXYZ, c.Verbose, out, status);
              }),
              c.Expected);
    EXPECT_EQ(status.Message, "");
  }
}

// The heading follows the stored fields: the one operation is the identity, whatever point group a
// case names. An axis of 0 gives no axis line. The code '=' leaves the letter bare, a prime is
// appended to it, and '*' is printed in place of the letter 'o'. AI_Unknown adds no line.
TEST(GroupListing, AxisExtraInformationAndCentreLines) {
  Status status;
  struct Case {
    const char* Name;
    int PointGroup;
    int XtalSystem;
    int UniqueAxis;
    int DirCode;
    int AuxInfo;
    int CentreOffOrigin;
    std::string Expected;
  };
  const std::vector<Case> cases = {
      {"triclinic, centre off origin", PG_Bar1, XS_Triclinic, 0, 0, AI_Unknown, 1,
       "Point Group  -1\nLaue  Group  -1\nTriclinic\nNote: Inversion operation off origin\n"},
      {"screw triad", PG_3, XS_Trigonal, 'z', '=', AI_Enantiomorphic, 0,
       "Point Group  3\nLaue  Group  -3\nTrigonal\nUnique Axis  z\nEnantiomorphic\n"},
      {"body diagonal", PG_3, XS_Trigonal, 'o', '*', AI_Reverse, 0,
       "Point Group  3\nLaue  Group  -3\nTrigonal\nUnique Axis  *\nReverse\n"},
      {"face diagonal", PG_2, XS_Monoclinic, 'z', '\'', AI_Unknown, 0,
       "Point Group  2\nLaue  Group  2/m\nMonoclinic\nUnique Axis  z'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    HandGroup g('P', 0, {Op(IdentityRotMx)});
    g.Group.PointGroup = c.PointGroup;
    g.Group.XtalSystem = c.XtalSystem;
    g.Group.UniqueAxis = c.UniqueAxis;
    g.Group.UniqueAxisDirCode = c.DirCode;
    g.Group.AuxInfo = c.AuxInfo;
    g.Group.CentreOffOrigin = c.CentreOffOrigin;
    EXPECT_EQ(Capture([&](std::FILE* out) { WriteGroupListing(g.Group, 0, 0, out, status); }),
              c.Expected + "\nOrder     1\nOrder P   1\n\n");
  }
}

// A record listed as point group 1, whatever operations a case puts in it.
struct TriclinicList : HandGroup {
  // The seminvariant fields stay as HandGroup sets them, and the listings below expect no such
  // block.
  explicit TriclinicList(std::initializer_list<RTMx> list) : HandGroup('P', 0, list) {
    Group.PointGroup = PG_1;
    Group.XtalSystem = XS_Triclinic;
  }
};

const std::string TriclinicHeading = "Point Group  1\nLaue  Group  -1\nTriclinic\n\n";

// The identity is listed even when it is the only operation, unlike in the card formats, which
// leave it out.
TEST(GroupListing, SingleOperationWithTriplets) {
  Status status;
  TriclinicList g({Op(IdentityRotMx)});
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteGroupListing(g.Group, 1, 0, out, status); }),
            TriclinicHeading +
                "Order     1\nOrder P   1\n\n"
                "#List     1\n\nx, y, z\n\n");
}

// Even the plain triplet list classifies an operation before writing it, so the second entry stops
// the list. What was written stays: the heading, the count of 3, which covers the whole list, and
// the first triplet, without the closing blank line.
TEST(GroupListing, UnclassifiableOperationStopsBeforeItsEntry) {
  Status status;
  // Determinant 2: no crystallographic rotation.
  TriclinicList g({Op(IdentityRotMx), Op({2, 0, 0, 0, 1, 0, 0, 0, 1}), Op(Two_z)});
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteGroupListing(g.Group, 1, 0, out, status); }),
            TriclinicHeading +
                "Order     3\nOrder P   3\n\n"
                "#List     3\n\nx, y, z\n");
  EXPECT_EQ(status.Message, "Error: Illegal SeitzMx in list");
}

TEST(GroupListing, UnwritableTripletEndsTheListAfterItsLine) {
  Status status;
  // Coefficients too long for the triplet buffer; the stored classification
  // lets the entry reach the triplet writer.
  const RotMx huge = {1000000000, 1000000000, 1000000000, 1000000000, 1000000000,
                      1000000000, 1000000000, 1000000000, 1000000000};
  TriclinicList g({Op(IdentityRotMx), Op(huge), Op(Two_z)});
  // One entry for each listed operation, in the same order. The record keeps just the pointer set
  // below, so the array must live until the listing is written.
  std::array<RotMxInfo, 3> info{};
  info[0] = RotMxInfo{{0, 0, 0}, 1, 0, 'o', '.'};
  // Order -2 with the inverse flag 1 prints as -2^-1, and the two zero codes as blanks. The line
  // is ended although the triplet fails, but no matrix rows and no third entry follow.
  info[1] = RotMxInfo{{0, 0, 1}, -2, 1, 0, 0};
  info[2] = RotMxInfo{{0, 0, 1}, 2, 0, 'z', '='};
  g.Group.ListRotMxInfo = info.data();
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteGroupListing(g.Group, 0, 1, out, status); }),
            TriclinicHeading +
                "Order     3\nOrder P   3\n\n"
                "#List     3\n\n"
                "(1)    1    [ 0  0  0] 'o' '.'    x, y, z\n"
                "  1  0  0      0\n  0  1  0      0\n  0  0  1      0\n\n"
                "(2)   -2^-1 [ 0  0  1]            \n");
  EXPECT_EQ(status.Message, "Internal Error: RTMx2XYZ(): BufferXYZ too small");
}

// Translations are twelfths: 7 becomes 7 - 12 = -5, 11 becomes -1, and 6 stays, since one half is
// the upper end that the range includes.
TEST(SeitzMxRows, TranslationsInTheSignedRange) {
  EXPECT_EQ(Capture([&](std::FILE* out) { WriteLine(SeitzMxRows(Op(Two_y, {7, 6, 11})), out); }),
            " -1  0  0  -5/12\n"
            "  0  1  0    1/2\n"
            "  0  0 -1  -1/12\n"
            "\n");
}

}  // namespace
}  // namespace tolvex
