// Seminvariant vectors and moduli of small groups, and the reflection tests they
// rest on: absences, phase restrictions, index region and allowed origin shifts.
#include "seminvariants/seminvariants.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/status.h"
#include "seminvariants/origin_shifts.h"
#include "seminvariants/reference_seminvariants.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using namespace testing;

class SeminvariantTest : public ::testing::Test {
 protected:
  Status status;
};

struct SiCase {
  const char* Name;
  GroupSpec Spec;
  int Count;
  std::array<Vec3, 3> Vectors;
  Vec3 Moduli;
};

TEST_F(SeminvariantTest, VectorsAndModuliOfKnownGroups) {
  const Vec3 a = {1, 0, 0};
  const Vec3 b = {0, 1, 0};
  const Vec3 c = {0, 0, 1};
  const Vec3 none = {0, 0, 0};
  const std::vector<SiCase> cases = {
      // Every shift is allowed: only the null reflection keeps its phase.
      {"P1", P1(), 3, {a, b, c}, {0, 0, 0}},
      // Shifts by 0 or 1/2 along each axis: h, k and l all even.
      {"P-1", PBar1(), 3, {a, b, c}, {2, 2, 2}},
      {"P 21 21 21", P212121(), 3, {a, b, c}, {2, 2, 2}},
      {"P 21/c unique b", P21OverCUniqueB(), 3, {a, b, c}, {2, 2, 2}},
      // A polar axis b: any shift along it.
      {"P 2 unique b", P2UniqueB(), 3, {a, b, c}, {2, 0, 2}},
      {"P m m 2", Pmm2(), 3, {a, b, c}, {2, 2, 0}},
      {"C 2/c unique b", C2OverCUniqueB(), 2, {a, c, none}, {2, 2, 0}},
  };
  for (const SiCase& tc : cases) {
    SCOPED_TRACE(tc.Name);
    status = Status{};
    HandGroup g(tc.Spec);
    ASSERT_EQ(ComputeSiVectors(g.Group, status), 0) << status.Message;
    EXPECT_EQ(status.Message, "");
    ASSERT_EQ(g.Group.SiVectorCount, tc.Count);
    for (int j = 0; j < tc.Count; ++j) {
      EXPECT_EQ(g.Group.SiVector[j], tc.Vectors[j]) << "vector " << j;
      EXPECT_EQ(g.Group.SiModulus[j], tc.Moduli[j]) << "modulus " << j;
    }
  }
}

TEST_F(SeminvariantTest, InconsistentPhaseRestrictionsStopTheComputation) {
  // Both twofolds send (1 0 0) to its negative, one with phase 0, the other
  // with phase 1/2: no group has both.
  HandGroup g({'P', 0, {{Two_y, {0, 0, 0}}, {Two_z, {6, 0, 0}}}, XS_Orthorhombic, 0, 0});
  int phase = 99;
  EXPECT_EQ(TestSystematicAbsence(g.Group, 1, 0, 0, &phase, status), 0);
  ASSERT_TRUE(Failed(status));
  EXPECT_EQ(status.Message, "Internal Error: Inconsistent symmetry matrices");

  status = Status{};
  EXPECT_EQ(ComputeSiVectors(g.Group, status), -1);
  EXPECT_EQ(g.Group.SiVectorCount, -1);
  ASSERT_TRUE(Failed(status));
  EXPECT_EQ(status.Message, "Internal Error: Inconsistent symmetry matrices");
}

struct AbsenceCase {
  const char* Name;
  GroupSpec Spec;
  Vec3 hkl;
  int Code;  // 0 present
  int Phase;  // -1 when not restricted; only checked for present reflections
};

TEST_F(SeminvariantTest, SystematicAbsencesAndPhaseRestrictions) {
  const std::vector<AbsenceCase> cases = {
      // C centring: h + k odd is absent through the identity (index 0) and the
      // second centring vector (index 1): 0 + ListSize * 1 + 1.
      {"C2/c 1 0 0", C2OverCUniqueB(), {1, 0, 0}, 3, 0},
      {"C2/c 0 1 1", C2OverCUniqueB(), {0, 1, 1}, 3, 0},
      {"C2/c 1 1 0", C2OverCUniqueB(), {1, 1, 0}, 0, 0},
      // The c glide is the implied inversion times the twofold (index 1, first
      // lattice vector): complement of 1.
      {"C2/c 0 0 1", C2OverCUniqueB(), {0, 0, 1}, ~1, 0},
      {"C2/c 2 0 1", C2OverCUniqueB(), {2, 0, 1}, ~1, 0},
      {"C2/c 0 0 2", C2OverCUniqueB(), {0, 0, 2}, 0, 0},
      // With the inversion at the origin every present phase is restricted to 0.
      {"C2/c 1 1 1", C2OverCUniqueB(), {1, 1, 1}, 0, 0},
      {"P-1 3 -2 5", PBar1(), {3, -2, 5}, 0, 0},
      {"P21/c 1 2 3", P21OverCUniqueB(), {1, 2, 3}, 0, 0},
      // The screw axis along b: 0 k 0 with k odd, from operation 1.
      {"P21 0 1 0", P21UniqueB(), {0, 1, 0}, 2, -1},
      {"P21 0 2 0", P21UniqueB(), {0, 2, 0}, 0, -1},
      {"P21 1 1 0", P21UniqueB(), {1, 1, 0}, 0, -1},
      // Without inversion: restricted only where an operation maps h onto -h.
      {"P2 0 1 0", P2UniqueB(), {0, 1, 0}, 0, -1},
      {"P2 1 0 0", P2UniqueB(), {1, 0, 0}, 0, 0},
      {"P2 1 0 3", P2UniqueB(), {1, 0, 3}, 0, 0},
      // A twofold axis through x = 1/4: the phase of h 0 l is restricted to h/2 turn.
      {"P2 at x=1/4, 1 0 0", {'P', 0, {{Two_y, {6, 0, 0}}}, XS_Monoclinic, 'y', '='},
       {1, 0, 0}, 0, 6},
      {"P2 at x=1/4, 2 0 1", {'P', 0, {{Two_y, {6, 0, 0}}}, XS_Monoclinic, 'y', '='},
       {2, 0, 1}, 0, 0},
      // The null reflection counts as mapped onto its negative.
      {"P1 0 0 0", P1(), {0, 0, 0}, 0, 0},
      {"P1 1 2 3", P1(), {1, 2, 3}, 0, -1},
      {"P 21 21 21 0 0 1", P212121(), {0, 0, 1}, 2, -1},
      {"P 21 21 21 3 0 0", P212121(), {3, 0, 0}, 3, -1},
      // The twofold along c at x = 1/4 restricts h k 0 to h/2 turn.
      {"P 21 21 21 1 1 0", P212121(), {1, 1, 0}, 0, 6},
      {"P 21 21 21 2 1 0", P212121(), {2, 1, 0}, 0, 0},
      {"I222 0 0 1", Centred222('I'), {0, 0, 1}, 5, 0},
      {"F222 1 1 0", Centred222('F'), {1, 1, 0}, 5, 0},
      {"F222 1 1 1", Centred222('F'), {1, 1, 1}, 0, -1},
  };
  for (const AbsenceCase& tc : cases) {
    SCOPED_TRACE(tc.Name);
    HandGroup g(tc.Spec);
    int phase = 99;
    EXPECT_EQ(TestSystematicAbsence(g.Group, tc.hkl[0], tc.hkl[1], tc.hkl[2], &phase, status),
              tc.Code);
    if (tc.Code == 0)
      EXPECT_EQ(phase, tc.Phase);
    else
      EXPECT_EQ(phase, -1);
    EXPECT_EQ(status.Message, "");
    EXPECT_EQ(TestSystematicAbsence(g.Group, tc.hkl[0], tc.hkl[1], tc.hkl[2], nullptr, status),
              tc.Code);
  }
}

TEST_F(SeminvariantTest, IndexRegionFollowsTheCrystalSystem) {
  struct Case {
    int XtalSystem;
    int UniqueAxis;
    int DirCode;
    int MinK;
    int MinL;
  };
  const std::vector<Case> cases = {
      {XS_Triclinic, 0, 0, -5, -6},    {XS_Monoclinic, 'z', '=', -5, 0},
      {XS_Monoclinic, 'y', '=', 0, -6}, {XS_Monoclinic, 'x', '=', 0, -6},
      {XS_Trigonal, 'o', '*', -5, 0},  {XS_Trigonal, 'z', '=', 0, 0},
      {XS_Orthorhombic, 0, 0, 0, 0},   {XS_Hexagonal, 'z', '=', 0, 0},
      {XS_Cubic, 0, 0, 0, 0},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(::testing::Message() << "system " << tc.XtalSystem << " axis " << tc.UniqueAxis);
    HandGroup g({'P', 0, {}, tc.XtalSystem, tc.UniqueAxis, tc.DirCode});
    int minH = 9, minK = 9, minL = 9;
    ReflectionIndexBounds(g.Group, 5, 6, minH, minK, minL);
    EXPECT_EQ(minH, 0);
    EXPECT_EQ(minK, tc.MinK);
    EXPECT_EQ(minL, tc.MinL);
  }
}

bool IsHalfOrZero(int twelfths) { return twelfths == 0 || twelfths == 6; }
bool IsOddQuarter(int twelfths) { return twelfths == 3 || twelfths == 9; }

TEST_F(SeminvariantTest, AllowedOriginShifts) {
  struct Case {
    const char* Name;
    GroupSpec Spec;
    bool (*Allowed)(int, int, int);
  };
  const std::vector<Case> cases = {
      {"P1", P1(), [](int, int, int) { return true; }},
      {"P-1", PBar1(),
       [](int s0, int s1, int s2) { return IsHalfOrZero(s0) && IsHalfOrZero(s1) && IsHalfOrZero(s2); }},
      {"P2 unique b", P2UniqueB(),
       [](int s0, int, int s2) { return IsHalfOrZero(s0) && IsHalfOrZero(s2); }},
      // In an I-centred cell the centre also lies at (1/4 1/4 1/4).
      {"I-1", {'I', -1, {}, XS_Triclinic, 0, 0},
       [](int s0, int s1, int s2) {
         return (IsHalfOrZero(s0) && IsHalfOrZero(s1) && IsHalfOrZero(s2)) ||
                (IsOddQuarter(s0) && IsOddQuarter(s1) && IsOddQuarter(s2));
       }},
      // The centring vector adds nothing here: the twofold fixes a and c to 0 or 1/2,
      // its mirror partner b.
      {"C2/c", C2OverCUniqueB(),
       [](int s0, int s1, int s2) { return IsHalfOrZero(s0) && IsHalfOrZero(s1) && IsHalfOrZero(s2); }},
  };
  // The engine's test of one shift and the reference's table of the grid.
  std::vector<int> table(reference::OriginShiftCount, -1);
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.Name);
    HandGroup g(tc.Spec);
    reference::BuildOriginShiftTable(g.Group, table.data());
    int index = 0;
    for (int s0 = 0; s0 < 12; ++s0)
      for (int s1 = 0; s1 < 12; ++s1)
        for (int s2 = 0; s2 < 12; ++s2, ++index) {
          ASSERT_EQ(table[index] != 0, tc.Allowed(s0, s1, s2))
              << "shift " << s0 << " " << s1 << " " << s2;
          ASSERT_EQ(IsAllowedOriginShift(g.Group, {s0, s1, s2}), tc.Allowed(s0, s1, s2))
              << "shift " << s0 << " " << s1 << " " << s2;
        }
  }
}

TEST_F(SeminvariantTest, SeminvarianceUnderTheAllowedShifts) {
  // A table that allows the zero shift and one more.
  auto tableWith = [](int s0, int s1, int s2) {
    std::vector<int> table(reference::OriginShiftCount, 0);
    table[0] = 1;
    table[(s0 * 12 + s1) * 12 + s2] = 1;
    return table;
  };
  struct Case {
    Vec3 Shift;
    Vec3 hkl;
    int Expected;
  };
  const std::vector<Case> cases = {
      {{6, 0, 0}, {1, 0, 0}, 0},
      {{6, 0, 0}, {2, 5, 7}, 1},
      {{0, 4, 0}, {0, 3, 0}, 1},
      {{0, 4, 0}, {0, 2, 0}, 0},
      // A shift of one twelfth stands for any shift along its axis: the index
      // must vanish, a multiple of 12 is not enough.
      {{1, 0, 0}, {12, 0, 0}, 0},
      {{0, 0, 5}, {3, 4, 0}, 1},
      // Free along a + b: h and k must cancel.
      {{1, 1, 0}, {1, -1, 0}, 1},
      {{1, 1, 0}, {1, 1, 0}, 0},
      {{7, 11, 0}, {2, -2, 0}, 0},
      {{7, 11, 0}, {3, -3, 4}, 1},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(::testing::Message() << "shift " << tc.Shift[0] << " " << tc.Shift[1] << " "
                                      << tc.Shift[2] << ", hkl " << tc.hkl[0] << " " << tc.hkl[1]
                                      << " " << tc.hkl[2]);
    const std::vector<int> table = tableWith(tc.Shift[0], tc.Shift[1], tc.Shift[2]);
    EXPECT_EQ(reference::IsSeminvariantByShifts(tc.hkl[0], tc.hkl[1], tc.hkl[2], table.data()), tc.Expected);
  }
}

TEST_F(SeminvariantTest, ReflectionsAgainstStoredVectors) {
  HandGroup g(P1());
  g.Group.SiVectorCount = 2;
  g.Group.SiVector = {{{1, 1, 0}, {0, 0, 1}, {0, 0, 0}}};
  g.Group.SiModulus = {4, 0, 0};
  struct Case {
    Vec3 hkl;
    int Expected;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, 1}, {{2, 2, 0}, 1}, {{3, -7, 0}, 1}, {{1, 1, 0}, 0}, {{4, 0, 1}, 0}, {{-5, 1, 0}, 1},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(::testing::Message() << tc.hkl[0] << " " << tc.hkl[1] << " " << tc.hkl[2]);
    EXPECT_EQ(SatisfiesSiVectors(g.Group, tc.hkl[0], tc.hkl[1], tc.hkl[2]), tc.Expected);
  }
  // With no vectors every reflection is seminvariant.
  g.Group.SiVectorCount = 0;
  EXPECT_EQ(SatisfiesSiVectors(g.Group, 1, 2, 3), 1);
}

}  // namespace
}  // namespace tolvex
