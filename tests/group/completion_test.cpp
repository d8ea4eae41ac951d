// Completion of parsed groups: the compact list, the inversion and centring
// reductions, preferred translations, the sort with powers behind their base,
// the orders, the table row and centring matrix, and every table setting.
#include "group/completion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/centring_matrices.h"
#include "data/group_names.h"
#include "data/setting_table.h"
#include "support/group_record.h"
#include "support/row_helpers.h"

namespace tolvex {
namespace {

using testing::GroupRecord;
using testing::GroupTest;
using testing::ParseAndComplete;
using testing::RotationFromXYZ;

class CompletionTest : public GroupTest {};

TEST_F(CompletionTest, CompactFormOfTheList) {
  struct Case {
    const char* Hall;
    int ExpandMode;
    int ListSize;
    int CentricCode;
    int CentreOffOrigin;
    int OrderPoint;
    int OrderFull;
    const char* Rebuilt;
  };
  const std::vector<Case> cases = {
      // A lone identity is not sorted; the orders count the centring vectors.
      {" P 1", 1, 1, 0, 0, 1, 1, " P 1"},
      {" F 1", 1, 1, 0, 0, 1, 4, " F 1"},
      // The implied inversion doubles the point-group order.
      {"-P 2ybc", 1, 2, -1, 0, 4, 4, "-P 2ybc"},
      // The full list loses (1/2 1/2 0), the stored inversion and every
      // operation of determinant -1.
      {"-C 2y", 0, 2, -1, 0, 4, 8, "-C 2y"},
      // A centre at (1/4 0 0) is not at the origin: everything stays.
      {" P 2 -1a", 0, 4, 0, 1, 4, 4, " P 2 -1a"},
      // (1/2 1/2 1/2) repeats the identity; 2ab is written 2c once tidied.
      {" I 2ab", 0, 2, 0, 0, 2, 4, " I 2c"},
      {" I 2ab", 1, 2, 0, 0, 2, 4, " I 2c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Hall) + " mode " + std::to_string(c.ExpandMode));
    status = Status{};
    GroupRecord record(c.ExpandMode);
    if (!ParseAndComplete(record, c.Hall)) continue;
    const Tolvex& g = record.Group;
    EXPECT_EQ(g.ListSize, c.ListSize);
    EXPECT_EQ(g.CentricCode, c.CentricCode);
    EXPECT_EQ(g.CentreOffOrigin, c.CentreOffOrigin);
    EXPECT_EQ(g.OrderPoint, c.OrderPoint);
    EXPECT_EQ(g.OrderFull, c.OrderFull);
    EXPECT_STREQ(g.HallSymbol.data(), c.Rebuilt);
    EXPECT_EQ(record.Operations[0].R, IdentityRotMx);
    EXPECT_EQ(record.Operations[0].T, (Vec3{0, 0, 0}));
    for (int k = 0; k < g.ListSize; ++k) {
      if (g.CentricCode == -1) {
        EXPECT_EQ(RotationDeterminant(record.Operations[k].R), 1) << k;
      }
      EXPECT_EQ(GetRotMxInfo(record.Operations[k].R, nullptr, status), record.Infos[k].Order) << k;
    }
  }
}

TEST_F(CompletionTest, InversionOffTheOriginIsSecondAndTranslationsTidied) {
  GroupRecord offOrigin(0);
  ASSERT_TRUE(ParseAndComplete(offOrigin, " P 2 -1a"));
  EXPECT_EQ(offOrigin.Operations[1].R, RotationFromXYZ("-x,-y,-z"));
  EXPECT_EQ(offOrigin.Operations[1].T, (Vec3{6, 0, 0}));

  // Of (1/2 1/2 0) and (0 0 1/2) the one with two zero components is kept.
  GroupRecord centred(1);
  ASSERT_TRUE(ParseAndComplete(centred, " I 2ab"));
  EXPECT_EQ(centred.Operations[1].R, RotationFromXYZ("-x,-y,z"));
  EXPECT_EQ(centred.Operations[1].T, (Vec3{0, 0, 6}));
}

TEST_F(CompletionTest, PowersFollowTheirRotation) {
  struct Case {
    const char* Hall;
    std::vector<const char*> Rotations;
  };
  const std::vector<Case> cases = {
      // The square and the cube of the fourfold directly behind it, then the
      // twofolds along x, y, [110] and [1-10].
      {" P 4 2",
       {"x,y,z", "-y,x,z", "-x,-y,z", "y,-x,z", "x,-y,-z", "-x,y,-z", "y,x,-z", "-y,-x,-z"}},
      {" P 6", {"x,y,z", "x-y,x,z", "-y,x-y,z", "-x,-y,z", "-x+y,-x,z", "y,-x+y,z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Hall);
    status = Status{};
    GroupRecord record(1);
    if (!ParseAndComplete(record, c.Hall)) continue;
    ASSERT_EQ(record.Group.ListSize, static_cast<int>(c.Rotations.size()));
    for (int k = 0; k < record.Group.ListSize; ++k) {
      EXPECT_EQ(record.Operations[k].R, RotationFromXYZ(c.Rotations[k])) << c.Rotations[k];
      EXPECT_EQ(record.Infos[k].Order, GetRotMxInfo(record.Operations[k].R, nullptr, status)) << k;
    }
  }
}

TEST_F(CompletionTest, TwofoldAxesInTheirSortOrder) {
  // z, x, y, then [110], [1-10], [011], [01-1], [101], [-101].
  const std::vector<const char*> twofolds = {"-x,-y,z",  "x,-y,-z",  "-x,y,-z",  "y,x,-z", "-y,-x,-z",
                                             "-x,z,y",   "-x,-z,-y", "z,-y,x",   "-z,-y,-x"};
  GroupRecord record;
  for (const char* xyz : twofolds) {
    record.Operations[record.Group.ListSize] = RTMx{RotationFromXYZ(xyz), {0, 0, 0}};
    GetRotMxInfo(record.Operations[record.Group.ListSize].R, &record.Infos[record.Group.ListSize],
                 status);
    ++record.Group.ListSize;
  }
  for (int a = 0; a < record.Group.ListSize; ++a) {
    for (int b = 0; b < record.Group.ListSize; ++b) {
      const int expected = a < b ? -1 : (a > b ? 1 : 0);
      EXPECT_EQ(CompareOperations(record.Group, a, b, status), expected)
          << twofolds[a] << " vs " << twofolds[b];
    }
  }
  EXPECT_EQ(status.Message, "");
}

// The order of the sorted list as a chain of comparisons, one criterion
// after the other: -1 when operation a comes first, 1 when b does.
int CompareByCriteria(const RotMxInfo& A, const Vec3& tA, const RotMxInfo& B, const Vec3& tB) {
  auto smaller = [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); };
  auto larger = [&](int a, int b) { return smaller(b, a); };
  auto zeros = [](const Vec3& v) { return (v[0] == 0) + (v[1] == 0) + (v[2] == 0); };
  auto largest = [](const Vec3& v) {
    return std::max(std::abs(v[0]), std::max(std::abs(v[1]), std::abs(v[2])));
  };
  auto axisKey = [](const Vec3& v) {
    return 100 * std::abs(v[2]) + 10 * std::abs(v[0]) + std::abs(v[1]);
  };
  const int magA = std::abs(A.Order);
  const int magB = std::abs(B.Order);
  if (int r = larger(magA == 1, magB == 1)) return r;
  if (int r = larger(A.Order == 1, B.Order == 1)) return r;
  if (magA != 1) {
    if (int r = larger(magA, magB)) return r;
    if (int r = larger(A.Order > 0, B.Order > 0)) return r;
  }
  const Vec3& dA = A.AxisDirection;
  const Vec3& dB = B.AxisDirection;
  if (int r = larger(zeros(dA), zeros(dB))) return r;
  if (int r = smaller(largest(dA), largest(dB))) return r;
  if (int r = zeros(dA) >= 2 ? larger(axisKey(dA), axisKey(dB)) : smaller(axisKey(dA), axisKey(dB)))
    return r;
  for (int i = 0; i < 3; ++i)
    if (int r = larger(dA[i], dB[i])) return r;
  if (int r = smaller(A.IsInverse, B.IsInverse)) return r;
  for (int i = 0; i < 3; ++i)
    if (int r = smaller(tA[i], tB[i])) return r;
  return 0;
}

// Every pair of operations of a list that holds each crystallographic
// rotation of the table twice, with two translations, compares as the chain
// of criteria does.
TEST_F(CompletionTest, ComparisonFollowsTheCriteriaInTurn) {
  GroupRecord record;
  const std::vector<Vec3> translations = {{0, 6, 3}, {4, 0, 6}};
  for (const Vec3& t : translations) {
    for (int code = 0; code < 19683; ++code) {
      RotMx R{};
      for (int k = 0, rest = code; k < 9; ++k, rest /= 3) R[k] = rest % 3 - 1;
      const int k = record.Group.ListSize;
      if (GetRotMxInfo(R, &record.Infos[k], status) == 0) continue;
      record.Operations[k] = RTMx{R, t};
      ++record.Group.ListSize;
    }
  }
  ASSERT_EQ(record.Group.ListSize, 192);
  for (int a = 0; a < record.Group.ListSize; ++a)
    for (int b = 0; b < record.Group.ListSize; ++b)
      ASSERT_EQ(CompareOperations(record.Group, a, b, status),
                CompareByCriteria(record.Infos[a], record.Operations[a].T, record.Infos[b],
                                  record.Operations[b].T))
          << a << " vs " << b;
  EXPECT_EQ(status.Message, "");
}

// Powers placed by a scan: behind each operation in turn, each of its powers
// is moved up from the first place after those placed that holds it modulo
// the lattice.
void PlacePowersByScan(const Tolvex& group, std::vector<int>& list) {
  std::size_t p = 0;
  while (p < list.size()) {
    const RTMx S = group.ListSeitzMx[list[p]];
    int order = std::abs(RotationType(S.R));
    if (RotationType(S.R) < 0 && order % 2 != 0) order *= 2;
    std::size_t q = p + 1;
    RTMx power = S;
    for (int e = 2; e < order; ++e) {
      power = SeitzProduct(S, power);
      for (std::size_t r = q; r < list.size(); ++r) {
        if (CompareModLattice(*group.Lattice, power, group.ListSeitzMx[list[r]]) != 0) continue;
        const int candidate = list[r];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(r));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(q++), candidate);
        break;
      }
    }
    p = q;
  }
}

// Every table group, as the full list the completion sorts first and as the
// compact list: the powers go where the scan puts them.
TEST_F(CompletionTest, PowersPlacedAsAScanPlacesThem) {
  for (const TabSgNameRow& row : SettingRows()) {
    for (const int mode : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << row.HallSymbol << " mode " << mode);
      GroupRecord record(mode);
      record.Parse(row.HallSymbol, status);
      ASSERT_EQ(status.Message, "");
      const Tolvex& g = record.Group;
      std::vector<int> sorted(static_cast<std::size_t>(g.ListSize));
      for (int k = 0; k < g.ListSize; ++k) sorted[static_cast<std::size_t>(k)] = k;
      std::sort(sorted.begin(), sorted.end(),
                [&](int a, int b) { return CompareOperations(g, a, b, status) < 0; });
      std::vector<int> expected = sorted;
      PlacePowersByScan(g, expected);
      ASSERT_EQ(PlacePowers(record.Group, sorted.data(), status), 0) << status.Message;
      EXPECT_EQ(sorted, expected);
    }
  }
}

TEST_F(CompletionTest, CentringMatrixByLatticeAndUniqueAxis) {
  struct Case {
    const char* Hall;
    int Row;
  };
  const std::vector<Case> cases = {
      {" P 2y", 1}, {" A 2 -2", 2}, {" B 2", 3}, {" C 2y", 4},  {" I 2", 5},  {" F 2 2", 15},
      {" R 3", 6},  {" R 3y", 10},  {" S 3y", 7}, {" S 3x", 11}, {" T 3x", 8}, {" T 3", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Hall);
    status = Status{};
    GroupRecord record(1);
    if (!ParseAndComplete(record, c.Hall)) continue;
    EXPECT_EQ(record.Group.CentringMx, &TabCentringMx[c.Row - 1]);
  }
}

TEST(TabCentringMx, VolumeRatios) {
  // Rows 1 to 11 and 15 reach a primitive cell; 12 to 14 halve an F cell to an I cell.
  const std::vector<int> determinants = {1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2, 2, 4};
  for (std::size_t row = 0; row < TabCentringMx.size(); ++row)
    EXPECT_EQ(RotationDeterminant(TabCentringMx[row]), determinants[row]) << "row " << row + 1;
}

TEST_F(CompletionTest, Failures) {
  // A rhombohedral S centring fits no threefold along z.
  GroupRecord illegal(1);
  illegal.Parse(" S 3", status);
  EXPECT_EQ(CompleteTolvex(illegal.Group, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: Illegal lattice code");
  EXPECT_EQ(illegal.Group.CentringMx, nullptr);

  // The symbol was looked up under the row of " P 1" but spells another group.
  status = Status{};
  GroupRecord mismatch(1);
  mismatch.Group.TabSgName = FirstRowWithHallSymbol(" P 1");
  ASSERT_NE(mismatch.Group.TabSgName, nullptr);
  mismatch.Parse("-P 1", status);
  EXPECT_EQ(CompleteTolvex(mismatch.Group, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: Input/Output HallSymbol mismatch:  P 1 <> -P 1");
}

// The crystallographic class of each range of space-group numbers: its
// number (1..32), the order of the point group and the crystal system.
struct ClassRange {
  int FirstNumber;
  int PointGroupNumber;
  int Order;
  int System;
};
const std::vector<ClassRange> ClassRanges = {
    {1, 1, 1, XS_Triclinic},       {2, 2, 2, XS_Triclinic},       {3, 3, 2, XS_Monoclinic},
    {6, 4, 2, XS_Monoclinic},      {10, 5, 4, XS_Monoclinic},     {16, 6, 4, XS_Orthorhombic},
    {25, 7, 4, XS_Orthorhombic},   {47, 8, 8, XS_Orthorhombic},   {75, 9, 4, XS_Tetragonal},
    {81, 10, 4, XS_Tetragonal},    {83, 11, 8, XS_Tetragonal},    {89, 12, 8, XS_Tetragonal},
    {99, 13, 8, XS_Tetragonal},    {111, 14, 8, XS_Tetragonal},   {123, 15, 16, XS_Tetragonal},
    {143, 16, 3, XS_Trigonal},     {147, 17, 6, XS_Trigonal},     {149, 18, 6, XS_Trigonal},
    {156, 19, 6, XS_Trigonal},     {162, 20, 12, XS_Trigonal},    {168, 21, 6, XS_Hexagonal},
    {174, 22, 6, XS_Hexagonal},    {175, 23, 12, XS_Hexagonal},   {177, 24, 12, XS_Hexagonal},
    {183, 25, 12, XS_Hexagonal},   {187, 26, 12, XS_Hexagonal},   {191, 27, 24, XS_Hexagonal},
    {195, 28, 12, XS_Cubic},       {200, 29, 24, XS_Cubic},       {207, 30, 24, XS_Cubic},
    {215, 31, 24, XS_Cubic},       {221, 32, 48, XS_Cubic},
};

const ClassRange& ClassOf(int number) {
  std::size_t k = 0;
  while (k + 1 < ClassRanges.size() && ClassRanges[k + 1].FirstNumber <= number) ++k;
  return ClassRanges[k];
}

// The 22 groups that form the 11 enantiomorphic pairs.
bool IsEnantiomorphic(int number) {
  for (int n : {76, 78, 91, 92, 95, 96, 144, 145, 151, 152, 153, 154, 169, 170, 171, 172, 178, 179, 180, 181,
                212, 213})
    if (n == number) return true;
  return false;
}

// What every completed table setting satisfies, whichever way it was read.
void ExpectTableSettingFacts(const Tolvex& g, const TabSgNameRow& row) {
  EXPECT_STREQ(g.HallSymbol.data(), row.HallSymbol);
  const ClassRange& range = ClassOf(row.Number);
  EXPECT_EQ(g.OrderPoint, range.Order);
  EXPECT_EQ(PointGroupNumber(g.PointGroup), range.PointGroupNumber) << PointGroupName(g.PointGroup);
  EXPECT_EQ(g.XtalSystem, range.System);
  EXPECT_EQ(g.OrderFull, g.OrderPoint * g.Lattice->VectorCount);
  EXPECT_EQ(g.AuxInfo == AI_Enantiomorphic, IsEnantiomorphic(row.Number));
  // The centring matrix takes every centring translation to a lattice vector
  // of a cell with as many times fewer lattice points.
  ASSERT_NE(g.CentringMx, nullptr);
  EXPECT_EQ(RotationDeterminant(*g.CentringMx), g.Lattice->VectorCount);
  for (int v = 0; v < g.Lattice->VectorCount; ++v) {
    const Vec3 image = RotationTimesVector(*g.CentringMx, g.Lattice->Vectors[v], STBF);
    EXPECT_EQ(image, (Vec3{0, 0, 0})) << "centring vector " << v;
  }
}

// Each row is read twice: as a table symbol (compact list, the row preset)
// and as a typed Hall symbol (full list, no row), which must find the first
// row with that Hall symbol.
TEST_F(CompletionTest, EveryTableSettingRebuildsItsOwnHallSymbol) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(std::string(row.HallSymbol) + " (" + std::to_string(row.Number) + ")");
    for (const bool typed : {false, true}) {
      SCOPED_TRACE(typed ? "typed" : "from the table");
      status = Status{};
      GroupRecord record(typed ? 0 : 1);
      if (!typed) record.Group.TabSgName = &row;
      if (!ParseAndComplete(record, row.HallSymbol)) continue;
      EXPECT_EQ(record.Group.TabSgName, typed ? FirstRowWithHallSymbol(row.HallSymbol) : &row);
      ExpectTableSettingFacts(record.Group, row);
    }
  }
}

}  // namespace
}  // namespace tolvex
