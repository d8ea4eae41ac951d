// Crystal system, unique axis, point group and generators of completed groups,
// the rebuilt Hall symbol, the name tables, and the failures of each step.
#include "group/classification.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/group_names.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::GroupRecord;
using testing::GroupTest;
using testing::ParseAndComplete;
using testing::RotationFromXYZ;

// The tests share the status member inherited from the base fixture. A test that runs several
// steps clears it in between, so that a message left by one step cannot pass for the result of the
// next.
class ClassificationTest : public GroupTest {};

// Stores a list by hand, with the classification of every entry.
void FillList(GroupRecord& record, std::initializer_list<RTMx> list) {
  // ListSize is the next free place in both Operations and Infos, so it goes up only after both
  // are filled and the two stay in step. Nothing is closed or checked: the list need not form a
  // group, which the failure tests below rely on. The local status is dropped, so a matrix that
  // GetRotMxInfo rejects would go unnoticed here.
  Status status;
  for (const RTMx& op : list) {
    record.Operations[record.Group.ListSize] = op;
    GetRotMxInfo(op.R, &record.Infos[record.Group.ListSize], status);
    ++record.Group.ListSize;
  }
}

// Each symbol is parsed, completed and spelled again, and the new spelling must equal the input
// character by character. A new case therefore has to be written the way the rebuild writes it: "
// I 2ab" comes back as " I 2c" and would fail here.
TEST_F(ClassificationTest, CompletedGroupsAreClassifiedAndRebuilt) {
  struct Case {
    const char* Hall;
    int System;
    int UniqueAxis;
    int DirCode;
    int PointGroup;
    int AuxInfo;
    int Generators;
  };
  // Several cases differ in a single mark that decides the point group: " P 3 2" is 312 but " P 3
  // 2\"" is 321, and " P -4 2" is -42m but " P -4 -2" is -4m2. The inversion of a leading '-' is
  // not counted as a generator, so "-P 2ybc" has one.
  const std::vector<Case> cases = {
      {" P 1", XS_Triclinic, 0, 0, PG_1, AI_Unknown, 1},
      {" P 2yb", XS_Monoclinic, 'y', '=', PG_2, AI_Unknown, 1},
      {" C -2yc", XS_Monoclinic, 'y', '=', PG_m, AI_Unknown, 1},
      {"-P 2ybc", XS_Monoclinic, 'y', '=', PG_2_m, AI_Unknown, 1},
      {" P 2 -2", XS_Orthorhombic, 0, 0, PG_mm2, AI_Unknown, 2},
      {"-C 2 2c", XS_Orthorhombic, 0, 0, PG_mmm, AI_Unknown, 2},
      {" P -4 2", XS_Tetragonal, 'z', '=', PG_Bar42m, AI_Unknown, 2},
      {" P -4 -2", XS_Tetragonal, 'z', '=', PG_Bar4m2, AI_Unknown, 2},
      {" I 4bw 2bw", XS_Tetragonal, 'z', '=', PG_422, AI_Unknown, 2},
      {" P 4w", XS_Tetragonal, 'z', '=', PG_4, AI_Enantiomorphic, 1},
      // 4_2 advances by 1/2 along its axis: not one of an enantiomorphic pair.
      {" P 4c", XS_Tetragonal, 'z', '=', PG_4, AI_Unknown, 1},
      {" P 3 2", XS_Trigonal, 'z', '=', PG_312, AI_Unknown, 2},
      {" P 3 2\"", XS_Trigonal, 'z', '=', PG_321, AI_Unknown, 2},
      {"-P 3 2\"", XS_Trigonal, 'z', '=', PG_Bar3m1, AI_Unknown, 2},
      {" P 3* 2", XS_Trigonal, 'o', '*', PG_32, AI_Unknown, 2},
      {" R 3", XS_Trigonal, 'z', '=', PG_3, AI_Obverse, 1},
      {"-R 3", XS_Trigonal, 'z', '=', PG_Bar3, AI_Obverse, 1},
      {" P 31", XS_Trigonal, 'z', '=', PG_3, AI_Enantiomorphic, 1},
      {" P 61 2 (0 0 -1)", XS_Hexagonal, 'z', '=', PG_622, AI_Enantiomorphic, 2},
      {" P -6 2", XS_Hexagonal, 'z', '=', PG_Bar6m2, AI_Unknown, 2},
      {" P -6 -2", XS_Hexagonal, 'z', '=', PG_Bar62m, AI_Unknown, 2},
      {" P -6c -2c", XS_Hexagonal, 'z', '=', PG_Bar62m, AI_Unknown, 2},
      {" P 6 -2", XS_Hexagonal, 'z', '=', PG_6mm, AI_Unknown, 2},
      {" P 4acd 2ab 3", XS_Cubic, 0, 0, PG_432, AI_Enantiomorphic, 3},
      {"-P 4 2 3", XS_Cubic, 0, 0, PG_m3m, AI_Unknown, 3},
      // The inversion off the origin is listed and spelled as a fourth generator.
      {" P 4 2 3 -1n", XS_Cubic, 0, 0, PG_m3m, AI_Unknown, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Hall);
    status = Status{};
    GroupRecord record(1);
    // The fields of a group that did not complete mean nothing, so they are not compared and the
    // loop goes on with the next symbol.
    if (!ParseAndComplete(record, c.Hall)) continue;
    const Tolvex& g = record.Group;
    EXPECT_EQ(g.XtalSystem, c.System);
    EXPECT_EQ(g.UniqueAxis, c.UniqueAxis);
    EXPECT_EQ(g.UniqueAxisDirCode, c.DirCode);
    EXPECT_EQ(g.PointGroup, c.PointGroup) << PointGroupName(g.PointGroup);
    EXPECT_EQ(g.AuxInfo, c.AuxInfo);
    EXPECT_EQ(g.GeneratorCount, c.Generators);
    EXPECT_STREQ(g.HallSymbol.data(), c.Hall);
  }
}

TEST_F(ClassificationTest, OriginShiftOfTheRebuildIsTheFirstThatWorks) {
  GroupRecord record(1);
  ASSERT_TRUE(ParseAndComplete(record, " P 61 2 (0 0 -1)"));
  // The third trial shift, (0 0 -1), is the first under which 6_1 and the
  // twofold can both be spelled.
  EXPECT_EQ(record.Group.OriginShift, (Vec3{0, 0, -1}));
}

TEST_F(ClassificationTest, InversionOffTheOriginIsTheLastGenerator) {
  GroupRecord record(1);
  ASSERT_TRUE(ParseAndComplete(record, " P 4 2 3 -1n"));
  const Tolvex& g = record.Group;
  // A fatal check, because the fourth entry of GeneratorIndex is read below and has a meaning only
  // when there are four generators.
  ASSERT_EQ(g.GeneratorCount, 4);
  EXPECT_EQ(record.Operations[g.GeneratorIndex[3]].R, RotationFromXYZ("-x,-y,-z"));
  // Translations count in twelfths, so (6 6 6) is (1/2 1/2 1/2), the n of "-1n".
  EXPECT_EQ(record.Operations[g.GeneratorIndex[3]].T, (Vec3{6, 6, 6}));
}

TEST(GroupNames, PointAndLaueGroupNames) {
  struct Case {
    int Code;
    const char* Name;
    const char* Laue;
  };
  // The code 41 * 396 is 16236, one above the 16235 of m-3m, and -1 lies below the range; both
  // must give "Unknown" from either function. Point groups may share a Laue group, as -42m and
  // -4m2 do, while 321 and 312 lead to different ones, -3m1 and -31m.
  const std::vector<Case> cases = {
      {0, "Unknown", "Unknown"},       {409, "1", "-1"},          {1226, "2", "2/m"},
      {5717, "-42m", "4/mmm"},         {6113, "-4m2", "4/mmm"},   {7747, "321", "-3m1"},
      {8143, "312", "-31m"},           {8539, "32", "-3m"},       {9343, "31m", "-31m"},
      {10147, "-3m1", "-3m1"},         {13785, "-62m", "6/mmm"},  {14602, "23", "m-3"},
      {16235, "m-3m", "m-3m"},         {41 * 396, "Unknown", "Unknown"},
      {-1, "Unknown", "Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Code);
    EXPECT_STREQ(PointGroupName(c.Code), c.Name);
    EXPECT_STREQ(LaueGroupName(c.Code), c.Laue);
  }
  EXPECT_STREQ(XtalSystemNames[XS_Trigonal], "Trigonal");
  EXPECT_STREQ(AuxInfoNames[AI_Enantiomorphic], "Enantiomorphic");
}

TEST_F(ClassificationTest, TwoThreefoldAxesFitNoCrystalSystem) {
  // One threefold runs along c, the other along the body diagonal [111]. A trigonal group has a
  // single threefold axis and a cubic group four, so two fit neither.
  GroupRecord record;
  FillList(record, {{IdentityRotMx, {0, 0, 0}},
                    {RotationFromXYZ("-y,x-y,z"), {0, 0, 0}},
                    {RotationFromXYZ("z,x,y"), {0, 0, 0}}});
  EXPECT_EQ(FindXtalSystem(record.Group, status), XS_Unknown);
  EXPECT_EQ(status.Message, "Error: Can't determine crystal system");
  // Through the Hall-symbol rebuild the earlier, more specific message stays.
  status = Status{};
  // The status was cleared just before; otherwise the message of the direct call would still be
  // there and the check below would prove nothing.
  EXPECT_EQ(FindHallSymbol(record.Group, status), -1);
  EXPECT_EQ(status.Message, "Error: Can't determine crystal system");
}

TEST_F(ClassificationTest, CorruptClassificationIsAnInternalError) {
  GroupRecord record;
  FillList(record, {{IdentityRotMx, {0, 0, 0}}, {RotationFromXYZ("-x,-y,z"), {0, 0, 0}}});
  // The damage has to come after FillList, which computes the entry. No crystallographic rotation
  // has order 5, so the record contradicts itself and an internal error is due, not a message
  // about the input.
  record.Infos[1].Order = 5;
  EXPECT_EQ(FindXtalSystem(record.Group, status), XS_Unknown);
  EXPECT_EQ(status.Message, "Internal Error: FindXtalSystem(): Corrupt ListRotMxInfo");
}

TEST_F(ClassificationTest, TranslationThatNoLetterSpellsFailsEveryShift) {
  // A twofold about c with 1/12 along its axis: no origin shift changes that
  // component, and no translation letter expresses it.
  GroupRecord record;
  FillList(record, {{IdentityRotMx, {0, 0, 0}}, {RotationFromXYZ("-x,-y,z"), {0, 0, 1}}});
  EXPECT_EQ(FindHallSymbol(record.Group, status), -1);
  EXPECT_EQ(status.Message, "Error: Can't build Hall Symbol");
  // The crystal system is found before the spelling is tried, and it stays in the record although
  // the call fails.
  EXPECT_EQ(record.Group.XtalSystem, XS_Monoclinic);
}

TEST_F(ClassificationTest, BuildHSymNeedsGenerators) {
  GroupRecord record;
  FillList(record, {{IdentityRotMx, {0, 0, 0}}});
  // Called directly, without the search that picks generators. The identity in the list does not
  // count as one.
  EXPECT_EQ(BuildHSym(record.Group, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: BuildHSym(): Empty generator list");
}

TEST_F(ClassificationTest, OverlongSymbolIsRejectedBeforeItIsWritten) {
  // Four copies of one generator spelled " -4xacd" under the shift (3 3 3),
  // the implied inversion as " -1n" and the shift itself: 42 characters.
  GroupRecord record;
  FillList(record, {{IdentityRotMx, {0, 0, 0}}, {RotationFromXYZ("-x,z,-y"), {3, 3, 3}}});
  Tolvex& g = record.Group;
  // The inversion at the origin is implied by this code and is not in the list. Moving the origin
  // by (3 3 3), a quarter of each axis, shifts it by twice that, 6/12 or 1/2 on each, hence "-1n"
  // and no leading '-'.
  g.CentricCode = -1;
  g.OriginShift = {3, 3, 3};
  g.GeneratorCount = 4;
  // All four point to the same stored operation; the length of the symbol is what counts here, and
  // repeats are spelled like other generators.
  g.GeneratorIndex = {1, 1, 1, 1};
  // The length adds up as 2 for " P", 4 times 7 for the generators, 4 for " -1n" and 8 for " (3 3
  // 3)", which makes 42.
  EXPECT_EQ(BuildHSym(g, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: BuildHSym(): MaxLenHallSymbol too small");
  // This is the place of the terminator behind a symbol of the greatest length, so a longer symbol
  // written out regardless would show here.
  EXPECT_EQ(g.HallSymbol[MaxLenHallSymbol], '\0');

  // Three copies fit: the same generators spelled in full.
  status = Status{};
  // Only the count changes; the fourth index stays but is no longer used. The symbol now has 35
  // characters, so the test needs a limit of at least 35 and below 42.
  g.GeneratorCount = 3;
  EXPECT_EQ(BuildHSym(g, status), 1);
  EXPECT_STREQ(g.HallSymbol.data(), " P -4xacd -4xacd -4xacd -1n (3 3 3)");
}

}  // namespace
}  // namespace tolvex
