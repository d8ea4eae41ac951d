// Reading Hall symbols: generator syntax, default axes, screws, origin shifts,
// every error with its caret position, and every Hall symbol of the table.
#include "group/hall_parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/setting_table.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::GroupRecord;
using testing::GroupTest;
using testing::RotationFromXYZ;

// Runs Hall symbols through Parse and checks the three things that come out: the returned
// position, the message in status, and the group with its list of operations. Parse calls in these
// tests share the fixture's status, so a case that must not see an earlier message resets it
// first. A return value alone does not tell success from failure, so the tests read the message
// before they trust the group. The rotation builder is tested apart, on hand-filled generators,
// and the last test sends every symbol of the setting table through compact and full lists.
class HallParserTest : public GroupTest {};

TEST_F(HallParserTest, ErrorsWithTheirPositions) {
  struct Case {
    const char* Symbol;
    const char* Message;
    // One-based, so "Q 1" fails at 1. When the symbol ends too early the position is one past its
    // end: three blanks give 4, and "P 2 (0 1" with its eight characters gives 9.
    int Position;
  };
  const std::vector<Case> cases = {
      {"Q 1", "Error: Illegal lattice code", 1},
      {"--P 1", "Error: Illegal lattice code", 2},
      {" X", "Error: Illegal lattice code", 2},
      {"", "Error: Lattice type not specified", 1},
      {"   ", "Error: Lattice type not specified", 4},
      {"-", "Error: Lattice type not specified", 2},
      {"P 5", "Error: Illegal 5-fold rotation", 3},
      {"P 7", "Error: Illegal character in Hall symbol", 3},
      {"P 20", "Error: Illegal character in Hall symbol", 4},
      {"P 2#", "Error: Illegal character in Hall symbol", 4},
      {"P 2 )", "Error: Illegal character in Hall symbol", 5},
      {"P 4 4", "Error: Illegal generator or need explicit axis symbol", 5},
      {"P 2*", "Error: Illegal generator or need explicit axis symbol", 4},
      {"P 2 2*", "Error: Illegal generator or need explicit axis symbol", 6},
      {"P 4 3'", "Error: Illegal generator or need explicit axis symbol", 6},
      {"P 4\"", "Error: Illegal generator or need explicit axis symbol", 4},
      // After a generator of order 1 a twofold has no default axis.
      {"P 1 2", "Error: Illegal generator or need explicit axis symbol", 5},
      {"P 3 21", "Error: Screw for non-principal direction", 6},
      {"P 6 21 ", "Error: Screw for non-principal direction", 6},
      {"P 4 2 31", "Error: Screw for non-principal direction", 8},
      // The closure's failures mark the generator's last character.
      {"P 1a", "Error: Illegal lattice translation", 4},
      {"P 1a 2", "Error: Illegal lattice translation", 4},
      {"P 6 4x", "Error: Generators produce non-crystallographic operation", 6},
      {"P 2 (0 1)", "Error: Missing origin shift values", 9},
      {"P 2 (0 1", "Error: Missing origin shift values", 9},
      {"P 6 2 (", "Error: Missing origin shift values", 8},
      {"P 2 (0 0 7)", "Error: Illegal origin shift value", 10},
      {"P 2 (0 --1 0)", "Error: Illegal origin shift value", 9},
      {"P 2 (0 0 +1)", "Error: Illegal origin shift value", 10},
      {"P 2 (0 0 x)", "Error: Illegal origin shift value", 10},
      {"P 2 ((", "Error: Illegal origin shift value", 6},
      {"P 2 (0 0 1 1)", "Error: Too much origin shift values", 12},
      {"P 2 (0011)", "Error: Too much origin shift values", 9},
      {"P 2 (0 0 1)(", "Error: Too much origin shift values", 13},
      {"P 2 (0 0 1) (0", "Error: Too much origin shift values", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.Symbol + "\"");
    // A fresh status keeps the message of one case from being taken for that of the next.
    status = Status{};
    GroupRecord record;
    // Errors at the end of the text return the same number as a success would, length plus one, so
    // position and message have to be checked together.
    EXPECT_EQ(record.Parse(c.Symbol, status), c.Position);
    EXPECT_EQ(status.Message, c.Message);
  }
}

TEST_F(HallParserTest, SuccessReturnsLengthPlusOne) {
  // The third symbol lacks its closing parenthesis and is still accepted: three shift values are
  // enough, and its ten characters give 11.
  for (const char* symbol : {" P 1", "-P 2ybc", "P 2 (0 0 1", "-I 4bd 2c 3"}) {
    SCOPED_TRACE(symbol);
    GroupRecord record;
    EXPECT_EQ(record.Parse(symbol, status), static_cast<int>(std::strlen(symbol)) + 1);
    EXPECT_EQ(status.Message, "");
  }
}

// Both symbols spell the same full list of operations, in any order.
TEST_F(HallParserTest, EquivalentSpellings) {
  struct Case {
    const char* Symbol;
    const char* Same;
  };
  // The pairs cover letter case, blanks against underscore or tab, q for the single quote and +
  // for the double quote, an axis letter before or after the quote, and default axes written out.
  // In "P 2 3", for instance, the twofold defaults to c and the threefold to the body diagonal.
  const std::vector<Case> cases = {
      {"-P 1", "P -1"},        {"p 2yb", "P 2yb"},      {"P 2YB", "P 2yb"},
      {"-p 2YBC", "-P 2ybc"},  {"P_2yb", "P 2yb"},      {"P\t2yb", "P 2yb"},
      {"P 2q", "P 2'"},        {"P 2+", "P 2\""},       {"P 2'x", "P 2x'"},
      {"P 21x", "P 21"},       {"P 2 2", "P 2 2x"},     {"P 3 2", "P 3 2'"},
      {"P 2 (001)", "P 2 (0 0 1)"}, {" P 1 ", "P1"},    {"P 2 3", "P 2 2x 3*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Symbol) + " vs " + c.Same);
    GroupRecord a;
    GroupRecord b;
    a.Parse(c.Symbol, status);
    b.Parse(c.Same, status);
    // ASSERT leaves the whole test, not just this case, because two groups from failed parses
    // could agree without meaning anything.
    ASSERT_EQ(status.Message, "");
    EXPECT_EQ(a.Group.ListSize, b.Group.ListSize);
    // The shift does not show in the operations, so it needs a comparison of its own.
    EXPECT_EQ(a.Group.OriginShift, b.Group.OriginShift);
    // Positions in the lists may differ, so each operation of b is looked up in a. Together with
    // the equal sizes this makes the lists the same, provided that neither repeats an operation.
    for (int k = 0; k < b.Group.ListSize; ++k)
      EXPECT_GE(a.IndexOf(b.Operations[k].R, b.Operations[k].T), 0) << "operation " << k;
  }
}

TEST_F(HallParserTest, GroupsContainTheSpelledOperations) {
  struct Case {
    const char* Symbol;
    int ListSize;
    const char* Rotation;
    // In twelfths of the cell edges: the screw of "P 31" moves by c/3, which is 4, and that of "P
    // 65" by 5c/6, which is 10.
    Vec3 T;
  };
  // Character order matters: "P 2x1" is a screw along a, while in "P 21x" the x after the screw
  // digit leaves the axis along c. Sizes count the centring vectors too, so "-F 4 2 3" has 24
  // rotations x 2 for the inversion x 4 vectors = 192.
  const std::vector<Case> cases = {
      {" P 1", 1, "x,y,z", {0, 0, 0}},
      {"-P 1", 2, "-x,-y,-z", {0, 0, 0}},
      {"P 2yb", 2, "-x,y,-z", {0, 6, 0}},
      {"P 21", 2, "-x,-y,z", {0, 0, 6}},
      {"P 2x1", 2, "x,-y,-z", {6, 0, 0}},
      {"P 21x", 2, "-x,-y,z", {0, 0, 6}},
      {"P 2'", 2, "-y,-x,-z", {0, 0, 0}},
      {"P 2\"", 2, "y,x,-z", {0, 0, 0}},
      {"P 6 2", 12, "-y,-x,-z", {0, 0, 0}},
      {"P 3 2", 6, "-y,-x,-z", {0, 0, 0}},
      {"P 4 2", 8, "x,-y,-z", {0, 0, 0}},
      {"P 31", 3, "-y,x-y,z", {0, 0, 4}},
      {"P 65", 6, "x-y,x,z", {0, 0, 10}},
      {"P 4w", 4, "-y,x,z", {0, 0, 3}},
      {"P 4 4x", 24, "x,-z,y", {0, 0, 0}},
      {"P -4", 4, "y,-x,-z", {0, 0, 0}},
      // Translation letters are absolute: 'a' stays along a on a twofold about y.
      {"P 2ya", 2, "-x,y,-z", {6, 0, 0}},
      {"P 2 (0 0 1) 2x", 4, "x,-y,-z", {0, 0, 0}},
      {"-P 4 2 3", 48, "z,x,y", {0, 0, 0}},
      {"-F 4 2 3", 192, "-z,-x,-y", {6, 6, 0}},
      {"R 3", 9, "-y,x-y,z", {8, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Symbol);
    status = Status{};
    GroupRecord record;
    record.Parse(c.Symbol, status);
    ASSERT_EQ(status.Message, "");
    EXPECT_EQ(record.Group.ListSize, c.ListSize);
    EXPECT_GE(record.IndexOf(RotationFromXYZ(c.Rotation), c.T), 0);
    // The identity has to come first; the spelled operation may stand anywhere in the list.
    EXPECT_EQ(record.Operations[0].R, IdentityRotMx);
  }
}

TEST_F(HallParserTest, OriginShiftIsStoredNotApplied) {
  struct Case {
    const char* Symbol;
    Vec3 Shift;
  };
  // Shift values keep their sign and are not reduced into the cell: -1 stays -1 and does not
  // become 11. Blanks between the sign and its digit are allowed.
  const std::vector<Case> cases = {
      {"P 61 2 (0 0 -1)", {0, 0, -1}},
      {"P 2 (0 0 1", {0, 0, 1}},
      {"-P 4a 2 (1 -1 6)", {1, -1, 6}},
      {"P 2 ( - 1 0 0 )", {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Symbol);
    GroupRecord record;
    record.Parse(c.Symbol, status);
    ASSERT_EQ(status.Message, "");
    EXPECT_EQ(record.Group.OriginShift, c.Shift);
    EXPECT_EQ(record.Operations[0].T, (Vec3{0, 0, 0}));
  }
}

TEST_F(HallParserTest, CompactListKeepsCentringAndInversionImplied) {
  // The argument 1 asks for the compact list; 0, or no argument, gives the full one.
  GroupRecord record(1);
  record.Parse("-C 2yc", status);
  ASSERT_EQ(status.Message, "");
  EXPECT_EQ(record.Group.Lattice->Code, 'C');
  EXPECT_EQ(record.Group.LatticeStatus, 0);
  EXPECT_EQ(record.Group.CentricCode, -1);
  // Only the identity and the glide operation are listed. Written out in full, the inversion and
  // the C centring would each double that, to 8.
  EXPECT_EQ(record.Group.ListSize, 2);
}

TEST_F(HallParserTest, CentringFoundByClosureIsExpanded) {
  // Two twofolds about c whose translations differ by (1/2,1/2,0): their
  // product makes the lattice C, and its centring joins the full list.
  GroupRecord record;
  record.Parse("P 2 2zab", status);
  ASSERT_EQ(status.Message, "");
  EXPECT_EQ(record.Group.Lattice->Code, 'C');
  // 1 here, where the centring is written out in the list, against 0 in the compact list above.
  EXPECT_EQ(record.Group.LatticeStatus, 1);
  // Two rotation parts, identity and twofold, times the two centring vectors.
  EXPECT_EQ(record.Group.ListSize, 4);
  EXPECT_GE(record.IndexOf(IdentityRotMx, Vec3{6, 6, 0}), 0);
}

TEST(MakeGeneratorRotMx, RotationsAboutEachAxis) {
  struct Case {
    int Improper;
    int Order;
    // Zero stands for no letter. The function picks no default axis, so a twofold or fourfold
    // without a letter is refused; a default has to be filled in before the call.
    char AxisLetter;
    // Zero means the principal axis. The quotes fit order 2 only and the asterisk order 3 only,
    // where the axis letter makes no difference to the matrix.
    char AxisSymbol;
    const char* Rotation;  // null when no rotation fits
  };
  // An improper generator is the proper matrix with all signs reversed: the twofold about z,
  // -x,-y,z, becomes the mirror x,y,-z.
  const std::vector<Case> cases = {
      {0, 2, 'x', 0, "x,-y,-z"},     {0, 2, 'y', 0, "-x,y,-z"},     {0, 2, 'z', 0, "-x,-y,z"},
      {0, 2, 'x', '\'', "-x,-z,-y"}, {0, 2, 'y', '\'', "-z,-y,-x"}, {0, 2, 'z', '\'', "-y,-x,-z"},
      {0, 2, 'x', '"', "-x,z,y"},    {0, 2, 'y', '"', "z,-y,x"},    {0, 2, 'z', '"', "y,x,-z"},
      {0, 3, 'x', 0, "x,-z,y-z"},    {0, 3, 'y', 0, "-x+z,y,-x"},   {0, 3, 'z', 0, "-y,x-y,z"},
      {0, 4, 'x', 0, "x,-z,y"},      {0, 4, 'y', 0, "z,y,-x"},      {0, 4, 'z', 0, "-y,x,z"},
      {0, 6, 'x', 0, "x,y-z,y"},     {0, 6, 'y', 0, "z,y,-x+z"},    {0, 6, 'z', 0, "x-y,x,z"},
      {0, 3, 'x', '*', "z,x,y"},     {0, 3, 0, '*', "z,x,y"},       {0, 3, 'z', '*', "z,x,y"},
      {1, 2, 'z', 0, "x,y,-z"},      {1, 4, 'y', 0, "-z,-y,x"},     {1, 3, 0, '*', "-z,-x,-y"},
      // Order 1 ignores axis letter and symbol.
      {0, 1, 0, 0, "x,y,z"},         {1, 1, 'x', '"', "-x,-y,-z"},
      {0, 2, 0, 0, nullptr},         {0, 2, 'z', '*', nullptr},     {0, 4, 'z', '*', nullptr},
      {0, 6, 'x', '*', nullptr},     {0, 3, 'z', '\'', nullptr},    {0, 4, 'x', '"', nullptr},
      {0, 6, 'z', '\'', nullptr},    {0, 4, 0, 0, nullptr},         {0, 5, 'z', 0, nullptr},
  };
  for (const Case& c : cases) {
    // Unset characters are printed as an underscore, since a zero character would put a NUL into
    // the trace text.
    SCOPED_TRACE(::testing::Message() << (c.Improper ? "-" : "") << c.Order
                                      << (c.AxisLetter ? c.AxisLetter : '_')
                                      << (c.AxisSymbol ? c.AxisSymbol : '_'));
    HallGenerator generator{};
    generator.Improper = c.Improper;
    generator.Order = c.Order;
    generator.AxisLetter = c.AxisLetter;
    generator.AxisSymbol = c.AxisSymbol;
    // Three different nonzero values, so that a translation overwritten, cleared or permuted by
    // the call would show.
    generator.SeitzMx.T = {1, 2, 3};
    const int result = MakeGeneratorRotMx(generator);
    EXPECT_EQ(result, c.Rotation != nullptr ? 1 : 0);
    // After a refusal the rotation part is not checked, so callers can't count on its content.
    if (c.Rotation != nullptr) {
      EXPECT_EQ(generator.SeitzMx.R, RotationFromXYZ(c.Rotation));
    }
    // Outside the condition on purpose: the translation has to survive a refusal as well as a
    // success.
    EXPECT_EQ(generator.SeitzMx.T, (Vec3{1, 2, 3}));
  }
}

// The order of the point group of each crystal class, by the last space-group
// number of the class.
int PointGroupOrderOfNumber(int number) {
  struct ClassRange {
    int Last;
    int Order;
  };
  static const std::vector<ClassRange> ranges = {
      {1, 1},     {2, 2},     {5, 2},     {9, 2},     {15, 4},    {24, 4},    {46, 4},
      {74, 8},    {80, 4},    {82, 4},    {88, 8},    {98, 8},    {110, 8},   {122, 8},
      {142, 16},  {146, 3},   {148, 6},   {155, 6},   {161, 6},   {167, 12},  {173, 6},
      {174, 6},   {176, 12},  {182, 12},  {186, 12},  {190, 12},  {194, 24},  {199, 12},
      {206, 24},  {214, 24},  {220, 24},  {230, 48},
  };
  // The first range that reaches the number wins, so the entries must stay in ascending order.
  // Number 62 passes 46, stops at 74 and gives 8.
  for (const ClassRange& range : ranges)
    if (number <= range.Last) return range.Order;
  // Numbers above 230 get 0, which makes the expected list size 0, and no list holding even the
  // identity can match that.
  return 0;
}

// Every setting of the table parses; its full list has the order of its
// class times the centring vectors, and is closed under composition.
TEST_F(HallParserTest, EveryTableSymbolBuildsItsGroup) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(::testing::Message() << row.Number << " \"" << row.HallSymbol << "\"");
    status = Status{};
    // The same symbol is parsed into both kinds of list, so that the lattice found can be compared
    // between them.
    GroupRecord compact(1);
    EXPECT_EQ(compact.Parse(row.HallSymbol, status),
              static_cast<int>(std::strlen(row.HallSymbol)) + 1);
    EXPECT_EQ(status.Message, "");

    status = Status{};
    GroupRecord full(0);
    full.Parse(row.HallSymbol, status);
    // The checks below read the group through its lattice pointer, so a failed parse must not get
    // that far.
    ASSERT_EQ(status.Message, "");
    const Tolvex& g = full.Group;
    // For number 225 this is 48 x 4 = 192, for number 15 with its C lattice 4 x 2 = 8.
    EXPECT_EQ(g.ListSize, PointGroupOrderOfNumber(row.Number) * g.Lattice->VectorCount);
    // Compares pointers, so both parses must end at the very same lattice object, not just at
    // equal ones.
    EXPECT_EQ(g.Lattice, compact.Group.Lattice);
    for (int i = 0; i < g.ListSize; ++i)
      for (int j = 0; j < g.ListSize; ++j) {
        const RTMx product = SeitzProduct(full.Operations[i], full.Operations[j]);
        // Stops at the first missing product; a list of 192 has 36864 pairs and could otherwise
        // flood the output.
        ASSERT_GE(full.IndexOf(product.R, product.T), 0) << "product " << i << " x " << j;
      }
  }
}

}  // namespace
}  // namespace tolvex
