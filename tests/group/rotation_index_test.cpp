// The index of stored operations by rotation part: it must answer membership exactly
// as a scan of the whole list does, for every lattice and either kind of list.
#include "group/rotation_index.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/status.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::GroupRecord;
using testing::GroupTest;

bool ScanFinds(const Tolvex& group, const LatticeTr& lattice, const RTMx& M) {
  for (int k = 0; k < group.ListSize; ++k)
    if (CompareModLattice(lattice, M, group.ListSeitzMx[k]) == 0) return true;
  return false;
}

class RotationIndexTest : public GroupTest {};

// Every product of two stored operations, and the same with its translation
// moved by a twelfth, by half a cell or by a whole cell either way, is looked
// up modulo the primitive lattice and modulo the given one.
void ExpectAnswersAsAScan(const Tolvex& g, const LatticeTr& own) {
  RotationIndex index;
  BuildRotationIndex(g, index);
  for (const LatticeTr* lattice : {&PrimitiveLattice(), &own}) {
    SCOPED_TRACE(::testing::Message() << "lattice " << static_cast<char>(lattice->Code));
    int found = 0;
    for (int a = 0; a < g.ListSize; ++a)
      for (int b = 0; b < g.ListSize; ++b) {
        const RTMx product = SeitzProduct(g.ListSeitzMx[a], g.ListSeitzMx[b]);
        for (const Vec3& move : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{6, 6, 6}, Vec3{12, 0, -12}}) {
          RTMx M = product;
          for (int i = 0; i < 3; ++i) M.T[i] += move[i];
          const bool expected = ScanFinds(g, *lattice, M);
          found += expected;
          ASSERT_EQ(IsStoredModLattice(g, index, *lattice, M), expected)
              << "operations " << a << " and " << b;
        }
      }
    EXPECT_GT(found, 0);
  }
}

TEST_F(RotationIndexTest, AnswersAsAScanOfTheList) {
  for (const char* hall : {"-F 4 2 3", "-I 4bd 2c 3", " R 3 2\"", " P 61 2 (0 0 -1)", "-C 2yc"}) {
    for (const int expandMode : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << hall << " ExpandMode " << expandMode);
      GroupRecord record(expandMode);
      ASSERT_GE(record.Parse(hall, status), 0);
      ASSERT_FALSE(Failed(status)) << status.Message;
      ExpectAnswersAsAScan(record.Group, *record.Group.Lattice);
    }
  }
}

// A list written by hand may hold rotations outside the table (a shear, a
// hexagonal threefold beside a cubic one) and a translation outside the cell.
TEST_F(RotationIndexTest, AnswersAsAScanOutsideTheTable) {
  const RotMx shear = {1, 1, 0, 0, 1, 0, 0, 0, 1};
  const RotMx twofold = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
  const RotMx hexagonalThreefold = {0, -1, 0, 1, -1, 0, 0, 0, 1};
  const RotMx cubicThreefold = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  GroupRecord record(0);
  Tolvex& g = record.Group;
  for (const RTMx& op :
       {RTMx{IdentityRotMx, {0, 0, 0}}, RTMx{shear, {0, 0, 0}}, RTMx{shear, {6, 6, 0}},
        RTMx{twofold, {12, 0, 0}}, RTMx{twofold, {6, 0, 6}}, RTMx{hexagonalThreefold, {0, 0, 4}},
        RTMx{cubicThreefold, {0, 0, 0}}})
    record.Operations[static_cast<std::size_t>(g.ListSize++)] = op;
  ExpectAnswersAsAScan(g, *FindLatticeTr('I'));
}

// Two operations with one rotation that differ by a centring vector differ
// modulo a smaller lattice only; each list, compared modulo every lattice,
// is judged as a scan of every pair judges it.
TEST_F(RotationIndexTest, TellsOperationsThatALatticeEquates) {
  using testing::Four_z;
  using testing::Two_z;
  const std::vector<std::vector<RTMx>> lists = {
      {RTMx{IdentityRotMx, {0, 0, 0}}, RTMx{Two_z, {0, 0, 0}}, RTMx{Two_z, {6, 6, 6}}},
      {RTMx{IdentityRotMx, {0, 0, 0}}, RTMx{Two_z, {0, 0, 6}}, RTMx{Two_z, {6, 6, 6}},
       RTMx{Four_z, {0, 0, 3}}},
      {RTMx{IdentityRotMx, {0, 0, 0}}, RTMx{IdentityRotMx, {8, 4, 4}}, RTMx{Two_z, {0, 0, 6}}},
  };
  for (std::size_t n = 0; n < lists.size(); ++n) {
    GroupRecord record(1);
    Tolvex& g = record.Group;
    for (const RTMx& op : lists[n]) record.Operations[static_cast<std::size_t>(g.ListSize++)] = op;
    RotationIndex index;
    BuildRotationIndex(g, index);
    for (const LatticeTr& lattice : LatticeTrTable) {
      SCOPED_TRACE(::testing::Message() << "list " << n << " lattice "
                                        << static_cast<char>(lattice.Code));
      bool differ = true;
      for (int a = 0; a < g.ListSize; ++a)
        for (int b = 0; b < a; ++b)
          if (CompareModLattice(lattice, g.ListSeitzMx[a], g.ListSeitzMx[b]) == 0) differ = false;
      EXPECT_EQ(IndexedDifferModLattice(g, index, lattice, g.ListSize), differ);
    }
  }
}

// Operations appended after the index was built are found once it is updated,
// and by the scan of the unindexed tail before that.
TEST_F(RotationIndexTest, FollowsTheListAsItGrows) {
  GroupRecord record(0);
  ASSERT_GE(record.Parse("-P 4 2 3", status), 0);
  Tolvex& g = record.Group;
  const int size = g.ListSize;
  g.ListSize = 1;
  RotationIndex index;
  BuildRotationIndex(g, index);
  g.ListSize = size;
  for (int k = 0; k < size; ++k)
    EXPECT_TRUE(IsStoredModLattice(g, index, PrimitiveLattice(), g.ListSeitzMx[k])) << k;
  UpdateRotationIndex(g, index);
  EXPECT_EQ(index.Indexed, size);
  for (int k = 0; k < size; ++k)
    EXPECT_TRUE(IsStoredModLattice(g, index, PrimitiveLattice(), g.ListSeitzMx[k])) << k;
}

}  // namespace
}  // namespace tolvex
