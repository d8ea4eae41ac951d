// The reflection listing and its helpers: multiplicities, representatives,
// seminvariant values, the column layout and the primitive indices of centred cells.
#include "output/hkl_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/centring_matrices.h"
#include "seminvariants/seminvariants.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using namespace testing;

// Runs the reflection listing and its helper functions on small hand-built groups and compares the
// results with exact text or numbers. The listing tests go through Listing, which reads the
// written text back from a temporary file, and mostly through Lines, which cuts it up for
// comparison. The other tests call CountEquivalents, FindSmallerEquivalent and ComputeSiValues
// directly on tables of cases. Before a listing, a centred group needs CentringMx set, and the
// seminvariant vectors must be computed or their count set to zero, because both shape the lines.
// The fixture's status is shared by the calls within one test.
const RotMx& ICentringMx() { return TabCentringMx[4]; }
const RotMx& FCentringMx() { return TabCentringMx[14]; }

// The limits of 4 for h, k and l are fixed here, and the expected texts and line counts below
// depend on them. If no temporary file can be opened, the returned text matches no expectation, so
// the test fails instead of writing to a null stream.
std::string Listing(const Tolvex& group, int verbose, Status& status) {
  std::FILE* out = std::tmpfile();
  if (out == nullptr) return "tmpfile failed";
  Simple_hklList(group, 4, 4, 4, verbose, out, status);
  std::string text;
  // A stream that was written must be repositioned before it is read; this also puts the reading
  // at the first byte.
  std::rewind(out);
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

// std::getline drops the line ends, so a last line without one looks like a finished line here.
// Empty text gives an empty vector, which is why tests check the size before they use front() or
// back().
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The whole line has to match, trailing blanks included, so the column padding is tested along
// with the numbers.
bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const std::string& line : lines)
    if (line == wanted) return true;
  return false;
}

class HklListTest : public ::testing::Test {
 protected:
  Status status;
};

// The null reflection: multiplicity 1, representative, phase 0/12 at column 27,
// " s.i." at column 34, the values from column 41.
const char* const NullLineThreeVectors =
    "    0   0   0    1           0/12  s.i.     0   0   0";

TEST_F(HklListTest, CentrosymmetricListingFramesAndNullReflection) {
  HandGroup g(PBar1());
  // The listing prints one value per seminvariant vector, so the vectors have to be in the group
  // before Listing runs.
  ASSERT_EQ(ComputeSiVectors(g.Group, status), 0);
  const std::vector<std::string> lines = Lines(Listing(g.Group, 0, status));
  EXPECT_EQ(status.Message, "");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), ">Begin hklList");
  EXPECT_TRUE(HasLine(lines, NullLineThreeVectors));
  EXPECT_EQ(lines.back(), ">End hklList");
  // Every present phase of a group with the inversion at the origin is 0/12.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // The phase field fills columns 27 to 32, a blank, two digits and \"/12\", so 33 characters
    // are needed before it is cut out.
    ASSERT_GE(lines[i].size(), 33u);
    EXPECT_EQ(lines[i].substr(27, 6), "  0/12");
  }
}

TEST_F(HklListTest, TriclinicFriedelMatesAreCommentLines) {
  HandGroup g(P1());
  ASSERT_EQ(ComputeSiVectors(g.Group, status), 0);
  const std::vector<std::string> lines = Lines(Listing(g.Group, 0, status));
  EXPECT_EQ(status.Message, "");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), ">Begin hklList");
  EXPECT_EQ(lines.back(), ">End hklList");
  EXPECT_TRUE(HasLine(lines, NullLineThreeVectors));
  EXPECT_TRUE(HasLine(lines, "#   0   1   0    2  [-1]                    0   1   0"));
  // Negative seminvariant values, and no phase column without a restriction.
  EXPECT_TRUE(HasLine(lines, "    0  -1   0    2                          0  -1   0"));

  // The region h 0..4, k -4..4, l -4..4 in order; with h = 0 the reflections
  // whose Friedel mate comes first are marked [-1].
  std::size_t next = 1;
  // Index 0 holds the opening line, so next starts at 1 and moves on with l. The region has 5 * 9
  // * 9 = 405 reflections, which with the two frame lines makes 407 lines.
  for (int h = 0; h <= 4; ++h) {
    for (int k = -4; k <= 4; ++k) {
      for (int l = -4; l <= 4; ++l, ++next) {
        SCOPED_TRACE(::testing::Message() << h << " " << k << " " << l);
        // One more line must follow the current one, so that the closing line is not read as a
        // reflection.
        ASSERT_LT(next + 1, lines.size());
        // Each line has a fixed width: 41 columns up to the values, then three values of four
        // columns each, 41 + 12 = 53.
        const std::string& line = lines[next];
        int rh = 99, rk = 99, rl = 99, m = 0;
        // The first character is either '#' or a blank. It is skipped because sscanf would stop at
        // the '#' before reading a number.
        ASSERT_EQ(std::sscanf(line.c_str() + 1, "%d %d %d %d", &rh, &rk, &rl, &m), 4);
        EXPECT_EQ(rh, h);
        EXPECT_EQ(rk, k);
        EXPECT_EQ(rl, l);
        const bool null = h == 0 && k == 0 && l == 0;
        // A reflection and its Friedel mate are counted together, which gives 2 even without an
        // inversion; the null reflection is its own mate.
        EXPECT_EQ(m, null ? 1 : 2);
        // For h > 0 the mate has a negative h and lies outside the region. For h = 0 the signs of
        // k and then l decide: (0 1 -2) is marked because (0 -1 2) was listed before it.
        const bool mateFirst = h == 0 && (k > 0 || (k == 0 && l > 0));
        EXPECT_EQ(line[0] == '#', mateFirst);
        if (mateFirst) {
          EXPECT_EQ(line.substr(18, 6), "  [-1]");
        }
        // A primitive lattice has no primitive-index column.
        EXPECT_EQ(line.size(), 53u);
      }
    }
  }
  // The loop has used every line but the closing one, so extra reflections at the end would show
  // here.
  EXPECT_EQ(next + 1, lines.size());
}

TEST_F(HklListTest, AbsentReflectionsOnlyWhenVerbose) {
  HandGroup g(Centred222('I'));
  // The group keeps a pointer to the matrix, so the helper returns a reference to the table entry
  // and not a copy.
  g.Group.CentringMx = &ICentringMx();
  ASSERT_EQ(ComputeSiVectors(g.Group, status), 0);
  // (0 0 1) fails the body centring through the identity (index 0) and the
  // second lattice vector: 0 + 4 * 1 + 1.
  const std::string absent = "#   0   0   1    2  (5)";
  const std::vector<std::string> verbose = Lines(Listing(g.Group, 1, status));
  EXPECT_TRUE(HasLine(verbose, absent));
  const std::vector<std::string> quiet = Lines(Listing(g.Group, 0, status));
  EXPECT_FALSE(HasLine(quiet, absent));
  // Parentheses appear only around the code of an absent reflection, so this catches every absent
  // line, not just that of (0 0 1).
  for (const std::string& line : quiet) EXPECT_EQ(line.find('('), std::string::npos) << line;
  EXPECT_EQ(quiet.back(), ">End hklList");
  EXPECT_EQ(status.Message, "");
}

TEST_F(HklListTest, ColumnsAndPrimitiveIndices) {
  struct Case {
    const char* Name;
    GroupSpec Spec;
    const RotMx* CentringMx;
    std::vector<std::string> Wanted;
  };
  // The translation {6, 0, 0} counts twelfths of the cell. For (1 0 0) the phase is 1 * 6 = 6,
  // printed as 6/12; for (2 0 0) it would be 12, which reduces to 0.
  const std::vector<Case> cases = {
      {"F 2 2 2",
       Centred222('F'),
       &FCentringMx(),
       {"    0   0   0    1           0/12  s.i.                 P    0   0   0",
        "    2   0   0    2           0/12  s.i.                 P    0   1   1",
        "    1   1   1    8                 s.i.                 P    1   1   1"}},
      {"I 2 2 2",
       Centred222('I'),
       &ICentringMx(),
       {"    1   1   0    4           0/12  s.i.                 P    0   0   1"}},
      // The twofold through x = 1/4 restricts h 0 l to 6/12 for odd h; without
      // vectors the line still runs to column 41.
      {"P 2 at x = 1/4",
       {'P', 0, {{Two_y, {6, 0, 0}}}, XS_Monoclinic, 'y', '='},
       nullptr,
       {"    1   0   0    2           6/12  s.i.  "}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.Name);
    status = Status{};
    HandGroup g(tc.Spec);
    g.Group.CentringMx = tc.CentringMx;
    // Without vectors no value columns are written, so on centred cells only blanks stand between
    // column 41 and the primitive indices at column 55.
    g.Group.SiVectorCount = 0;
    const std::vector<std::string> lines = Lines(Listing(g.Group, 0, status));
    EXPECT_EQ(status.Message, "");
    for (const std::string& wanted : tc.Wanted) EXPECT_TRUE(HasLine(lines, wanted)) << wanted;
  }
}

TEST_F(HklListTest, FailuresStopTheListing) {
  // The last row is zero, so the determinant is 0 and the listing gives up before it writes even
  // its opening line.
  static const RotMx Singular = {1, 0, 0, 0, 1, 0, 0, 0, 0};
  struct Case {
    const char* Name;
    GroupSpec Spec;
    const RotMx* CentringMx;
    const char* Message;
    const char* Output;  // the whole text written
  };
  // The outputs show where each listing stops. In the last case every (0 0 l) is mapped onto
  // itself, and one kept reflection divides the 3 operations. At (0 1 0) two are kept, 3 % 2 is 1,
  // and the listing ends before that line begins.
  const std::vector<Case> cases = {
      {"singular centring matrix", Centred222('C'), &Singular, "Internal Error: Simple_hklList()",
       ""},
      // The body-centring matrix on a C cell: (0 0 1) has no whole primitive
      // indices, and its line stays unfinished.
      {"wrong centring matrix", Centred222('C'), &ICentringMx(),
       "Internal Error: Simple_hklList()",
       ">Begin hklList\n"
       "    0   0   0    1           0/12  s.i.                 P    0   0   0\n"
       "    0   0   1    2           0/12  s.i.  "},
      // Not a group: the fourfold is missing its square's partner, so the
      // operations do not fall into cosets of (0 1 0).
      {"operations not closed",
       {'P', 0, {{Two_z, {0, 0, 0}}, {Four_z, {0, 0, 0}}}, XS_Tetragonal, 'z', '='},
       nullptr,
       "Internal Error: Inconsistent symmetry matrices",
       ">Begin hklList\n"
       "    0   0   0    1           0/12  s.i.  \n"
       "    0   0   1    2                 s.i.  \n"
       "    0   0   2    2                 s.i.  \n"
       "    0   0   3    2                 s.i.  \n"
       "    0   0   4    2                 s.i.  \n"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.Name);
    // Without the reset, the message of the previous case could satisfy the checks of this one.
    status = Status{};
    HandGroup g(tc.Spec);
    g.Group.CentringMx = tc.CentringMx;
    g.Group.SiVectorCount = 0;
    // The raw text is compared, since Lines would hide that the last line has no line end.
    EXPECT_EQ(Listing(g.Group, 1, status), tc.Output);
    ASSERT_TRUE(Failed(status));
    EXPECT_EQ(status.Message, tc.Message);
  }
}

TEST_F(HklListTest, Multiplicities) {
  struct Case {
    const char* Name;
    GroupSpec Spec;
    Vec3 hkl;
    int M;
  };
  // Each reflection kept up to sign counts twice. For P4 and (1 2 0) the twofold only gives the
  // negative, so two are kept and the multiplicity is 4; for (1 2 3) all four images differ and it
  // is 8.
  const std::vector<Case> cases = {
      {"P1 null", P1(), {0, 0, 0}, 1},         {"P1 general", P1(), {1, 2, 3}, 2},
      {"P-1 general", PBar1(), {1, 2, 3}, 2},  {"P4 general", P4(), {1, 2, 3}, 8},
      {"P4 on the axis", P4(), {0, 0, 1}, 2},  {"P4 in the plane", P4(), {1, 2, 0}, 4},
      {"P 21 21 21 general", P212121(), {1, 2, 3}, 8},
      {"P 21 21 21 h k 0", P212121(), {1, 2, 0}, 4},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.Name);
    HandGroup g(tc.Spec);
    EXPECT_EQ(CountEquivalents(g.Group, nullptr, tc.hkl[0], tc.hkl[1], tc.hkl[2], status), tc.M);
    EXPECT_EQ(status.Message, "");
  }
}

TEST_F(HklListTest, EquivalentListKeepsPhaseShifts) {
  // The screw along b: (1 1 0) goes to (-1 1 0) with the phase shift k/2 turn.
  HandGroup g(P21UniqueB());
  EquivalentList list{};
  // Two reflections are kept and each stands for its negative too, hence 4. The given indices come
  // first with shift 0; the screw's translation of 6 twelfths along b gives 1 * 6 = 6.
  EXPECT_EQ(CountEquivalents(g.Group, &list, 1, 1, 0, status), 4);
  EXPECT_EQ(list.M, 4);
  ASSERT_EQ(list.N, 2);
  EXPECT_EQ(list.Kept[0].hkl, (Vec3{1, 1, 0}));
  EXPECT_EQ(list.Kept[0].PhaseShift, 0);
  EXPECT_EQ(list.Kept[1].hkl, (Vec3{-1, 1, 0}));
  EXPECT_EQ(list.Kept[1].PhaseShift, 6);

  // Operations that do not form a group: 3 is not a multiple of 2 kept reflections.
  HandGroup broken({'P', 0, {{Two_z, {0, 0, 0}}, {Four_z, {0, 0, 0}}}, XS_Tetragonal, 'z', '='});
  EXPECT_EQ(CountEquivalents(broken.Group, nullptr, 1, 0, 0, status), 0);
  ASSERT_TRUE(Failed(status));
  EXPECT_EQ(status.Message, "Internal Error: Inconsistent symmetry matrices");
}

TEST_F(HklListTest, SmallerEquivalentCodes) {
  struct Case {
    const char* Name;
    GroupSpec Spec;
    Vec3 Min;
    Vec3 hkl;
    int Code;
  };
  // A positive code is the operation index plus one, a code below -1 is the complement of the
  // index, and -1 is the plain Friedel mate. Operation 0 is never reported as a complement, since
  // ~0 would also be -1.
  const std::vector<Case> cases = {
      {"P1 Friedel mate first", P1(), {0, -4, -4}, {0, 1, 0}, -1},
      {"P1 representative", P1(), {0, -4, -4}, {0, -1, 0}, 0},
      {"P1 mate outside", P1(), {0, -4, -4}, {1, -1, 0}, 0},
      // The twofold (operation index 1) itself gives the smaller (0 1 -1).
      {"P2 twofold", P2UniqueB(), {0, 0, -4}, {0, 1, 1}, 2},
      {"P2 representative", P2UniqueB(), {0, 0, -4}, {0, 1, -1}, 0},
      // Minus the fourfold's image: (0 1 0) from (1 0 0), complement of index 1.
      {"P4 negated image", P4(), {0, 0, 0}, {1, 0, 0}, ~1},
      {"P4 representative", P4(), {0, 0, 0}, {0, 1, 0}, 0},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.Name);
    HandGroup g(tc.Spec);
    EXPECT_EQ(FindSmallerEquivalent(g.Group, tc.Min[0], tc.Min[1], tc.Min[2], 4, 4, tc.hkl[0],
                                    tc.hkl[1], tc.hkl[2]),
              tc.Code);
  }
}

TEST_F(HklListTest, SeminvariantValuesKeepTheSign) {
  HandGroup g(P1());
  struct Case {
    int Count;
    std::array<Vec3, 3> Vectors;
    Vec3 Moduli;
    Vec3 hkl;
    Vec3 Values;
  };
  // The values are remainders that take the sign of the product, as % does: (1 1 0) with (-5 0 3)
  // gives -5, and -5 % 4 is -1. A modulus of 0 leaves the product as it is, so -4 stays -4.
  const std::vector<Case> cases = {
      {3, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {2, 2, 2}, {-3, 0, 5}, {-1, 0, 1}},
      {3, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {2, 2, 2}, {4, -2, 7}, {0, 0, 1}},
      {3, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {0, 0, 0}, {0, -4, -4}, {0, -4, -4}},
      {2, {{{1, 1, 0}, {0, 0, 1}, {0, 0, 0}}}, {4, 0, 0}, {-5, 0, 3}, {-1, 3, 0}},
      {2, {{{1, 1, 0}, {0, 0, 1}, {0, 0, 0}}}, {4, 0, 0}, {3, -7, 0}, {0, 0, 0}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(::testing::Message() << tc.hkl[0] << " " << tc.hkl[1] << " " << tc.hkl[2]);
    g.Group.SiVectorCount = tc.Count;
    g.Group.SiVector = tc.Vectors;
    g.Group.SiModulus = tc.Moduli;
    // Cases with two vectors still compare three values, so the unused third one has to start at
    // zero.
    int values[3] = {0, 0, 0};
    ComputeSiValues(g.Group, tc.hkl[0], tc.hkl[1], tc.hkl[2], values);
    EXPECT_EQ((Vec3{values[0], values[1], values[2]}), tc.Values);
  }
}

}  // namespace
}  // namespace tolvex
