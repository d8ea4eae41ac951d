// The space-group record: closure of generators, centring translations and
// lattice upgrades, inversion handling, origin shifts and operation lookup.
#include "group/tolvex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/status.h"
#include "data/setting_table.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::GroupRecord;
using testing::GroupTest;
using testing::RotationFromXYZ;

// These tests build small space groups in a GroupRecord and check what the closure leaves behind.
// Generators go in through ExpandSeitzMx, ExpandInversion or ExpandLatticeTr, which close the
// list, or through StoreSeitzMx, which appends a single operation. The results are read from the
// operation list, the lattice row, the centre fields and the status message. Translations are
// whole numbers of twelfths of a cell, so 6 is one half. ExpandMode 0 keeps a full list, while
// mode 1 keeps a compact one that leaves centring and an inversion at the origin to Lattice and
// CentricCode.
const RotMx Inversion = {-1, 0, 0, 0, -1, 0, 0, 0, -1};
const RotMx TwoFoldZ = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
const RotMx FourFoldZ = {0, -1, 0, 1, 0, 0, 0, 0, 1};

// The code must be a letter of the table: FindLatticeTr returns null for any other, and the result
// is dereferenced here.
const LatticeTr& Row(char code) { return *FindLatticeTr(code); }

class TolvexTest : public GroupTest {};

// Fields are first given values that differ from their cleared state, so a reset that skips one of
// them shows up. SiVectorCount clears to -1, not to zero like ListSize.
TEST_F(TolvexTest, ClearResetsEverythingButTheStorage) {
  GroupRecord record;
  Tolvex& g = record.Group;
  g.ExpandMode = 1;
  g.CentricCode = -1;
  g.Lattice = &Row('F');
  g.OriginShift = {1, 2, 3};
  g.ListSize = 7;
  g.HallSymbol[0] = 'P';
  g.SiVectorCount = 2;
  g.TabSgName = &TabSgName[0];
  ClearTolvex(g);
  EXPECT_EQ(g.ExpandMode, 0);
  EXPECT_EQ(g.CentricCode, 0);
  EXPECT_EQ(g.Lattice->Code, 'P');
  EXPECT_EQ(g.OriginShift, (Vec3{0, 0, 0}));
  EXPECT_EQ(g.ListSize, 0);
  EXPECT_EQ(g.HallSymbol[0], '\0');
  EXPECT_EQ(g.SiVectorCount, -1);
  EXPECT_EQ(g.TabSgName, nullptr);
  EXPECT_EQ(g.CentringMx, nullptr);
  // Capacity and both list pointers must survive, because the arrays belong to the GroupRecord and
  // the cleared group still needs them to be filled again.
  EXPECT_EQ(g.ListCapacity, MaxGroupOperations);
  EXPECT_EQ(g.ListSeitzMx, record.Operations.data());
  EXPECT_EQ(g.ListRotMxInfo, record.Infos.data());
}

TEST(LatticeTrTable, RowsAreClosedUnderNegation) {
  // The order of the letters is part of the check, since row k must carry letter k.
  const char* codes = "PABCIRSTF";
  for (std::size_t k = 0; k < LatticeTrTable.size(); ++k) {
    const LatticeTr& row = LatticeTrTable[k];
    SCOPED_TRACE(static_cast<char>(row.Code));
    EXPECT_EQ(row.Code, codes[k]);
    EXPECT_EQ(FindLatticeTr(row.Code), &row);
    EXPECT_EQ(row.Vectors[0], (Vec3{0, 0, 0}));
    for (int v = 0; v < row.VectorCount; ++v) {
      // A half is its own negative modulo 12, but thirds are not: in the R row (4,8,8) negates to
      // (8,4,4), which must be in the row as well.
      const Vec3& L = row.Vectors[v];
      EXPECT_EQ(IsLatticeTranslation(row, Vec3{-L[0], -L[1], -L[2]}), 1);
    }
  }
  // Unknown letters give null, and the lookup is case-sensitive, so 'p' does not stand for 'P'.
  EXPECT_EQ(FindLatticeTr('Q'), nullptr);
  EXPECT_EQ(FindLatticeTr('p'), nullptr);
}

TEST(IsLatticeTranslation, MatchesCentringVectorsModuloTwelve) {
  struct Case {
    char Lattice;
    Vec3 T;
    int Expected;
  };
  // Components may be negative or beyond one cell: (-6,18,6) reduces to (6,6,6) and matches I. The
  // components must also match as a vector, so R refuses (8,8,4) although it is made of the same
  // thirds.
  const std::vector<Case> cases = {
      {'P', {0, 0, 0}, 1},   {'P', {12, -12, 24}, 1}, {'P', {6, 0, 0}, 0},
      {'I', {6, 6, 6}, 1},   {'I', {-6, 18, 6}, 1},   {'I', {6, 6, 0}, 0},
      {'R', {4, 8, 8}, 1},   {'R', {-4, -8, -8}, 1},  {'R', {8, 8, 4}, 0},
      {'F', {6, 0, 6}, 1},   {'F', {6, 6, 6}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Lattice << " " << c.T[0] << "," << c.T[1] << ","
                                      << c.T[2]);
    EXPECT_EQ(IsLatticeTranslation(Row(c.Lattice), c.T), c.Expected);
  }
}

TEST(CompareModLattice, RotationFirstThenTranslationModCentring) {
  const RTMx A = {TwoFoldZ, {0, 0, 6}};
  // The translations are equal here, so the nonzero result can come only from the rotation parts.
  EXPECT_EQ(CompareModLattice(Row('P'), A, RTMx{FourFoldZ, {0, 0, 6}}), 1);
  EXPECT_EQ(CompareModLattice(Row('P'), A, A), 0);
  // The translations differ by (6,6,0), which is no vector of P but is the centring vector of C,
  // so the next line gives 0 for the same pair.
  EXPECT_EQ(CompareModLattice(Row('P'), A, RTMx{TwoFoldZ, {6, 6, 6}}), -1);
  EXPECT_EQ(CompareModLattice(Row('C'), A, RTMx{TwoFoldZ, {6, 6, 6}}), 0);
  EXPECT_EQ(CompareModLattice(Row('I'), A, RTMx{TwoFoldZ, {6, 6, 0}}), 0);
  EXPECT_EQ(CompareModLattice(Row('R'), A, RTMx{TwoFoldZ, {8, 4, 10}}), 0);
}

TEST_F(TolvexTest, ClassifyPureOperationAndLatticeUpgrade) {
  struct Case {
    const char* Name;
    char Lattice;
    int CentricCode;
    RTMx M;
    // With 0 the operation is only judged against the present lattice; with 1 the call may also
    // replace Lattice by a row that contains the translation.
    int Upgrade;
    int Expected;
    char LatticeAfter;
  };
  // Results are 5 for a translation of the lattice, 6 for an accepted inversion, 1 for a
  // translation outside the lattice, 2 for an inversion elsewhere and 0 for anything else. An
  // upgrade needs a row that holds the sums too. A plus (6,0,6) also yields (6,6,0), which makes
  // F, but A plus (6,6,6) would yield (6,0,0), which no row has. With a centre known at the
  // origin, an inversion at (6,6,0) implies the translation (6,6,0), hence C.
  const std::vector<Case> cases = {
      {"identity", 'P', 0, {IdentityRotMx, {0, 0, 0}}, 1, 5, 'P'},
      {"inversion at origin", 'P', 0, {Inversion, {0, 0, 0}}, 1, 6, 'P'},
      {"C translation without upgrade", 'P', 0, {IdentityRotMx, {6, 6, 0}}, 0, 1, 'P'},
      {"C translation upgrades P", 'P', 0, {IdentityRotMx, {6, 6, 0}}, 1, 5, 'C'},
      {"I translation upgrades P", 'P', 0, {IdentityRotMx, {6, 6, 6}}, 1, 5, 'I'},
      {"R translation upgrades P", 'P', 0, {IdentityRotMx, {4, 8, 8}}, 1, 5, 'R'},
      {"second face upgrades A to F", 'A', 0, {IdentityRotMx, {6, 0, 6}}, 1, 5, 'F'},
      {"I is never upgraded", 'I', 0, {IdentityRotMx, {6, 6, 0}}, 1, 1, 'I'},
      {"A cannot become I", 'A', 0, {IdentityRotMx, {6, 6, 6}}, 1, 1, 'A'},
      {"not a centring vector at all", 'P', 0, {IdentityRotMx, {6, 0, 0}}, 1, 1, 'P'},
      // Without a known inversion at the origin this is a centre elsewhere.
      {"inversion off origin", 'P', 0, {Inversion, {6, 6, 0}}, 1, 2, 'P'},
      {"inversion with known centre", 'P', -1, {Inversion, {6, 6, 0}}, 1, 6, 'C'},
      {"twofold", 'P', 0, {TwoFoldZ, {0, 0, 0}}, 1, 0, 'P'},
      {"mirror", 'P', 0, {{1, 0, 0, 0, 1, 0, 0, 0, -1}, {0, 0, 0}}, 1, 0, 'P'},
      {"off-diagonal", 'P', 0, {{1, 1, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}}, 1, 0, 'P'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GroupRecord record;
    record.Group.Lattice = &Row(c.Lattice);
    record.Group.CentricCode = c.CentricCode;
    EXPECT_EQ(ClassifyPureOperation(record.Group, c.M, c.Upgrade), c.Expected);
    EXPECT_EQ(record.Group.Lattice->Code, c.LatticeAfter);
    // LatticeStatus becomes -1 exactly when the call replaced the lattice; a refused or already
    // known translation must leave it at 0.
    EXPECT_EQ(record.Group.LatticeStatus, c.LatticeAfter == c.Lattice ? 0 : -1);
  }
}

// The record starts empty, and the closure puts the identity at index 0 before the generator.
// Infos runs parallel to Operations, so the same index describes the same operation.
TEST_F(TolvexTest, TwoFoldGivesIdentityThenTwoFold) {
  GroupRecord record;
  ASSERT_EQ(ExpandSeitzMx(record.Group, RTMx{TwoFoldZ, {0, 0, 0}}, status), 0);
  ASSERT_EQ(record.Group.ListSize, 2);
  EXPECT_EQ(record.Operations[0].R, IdentityRotMx);
  EXPECT_EQ(record.Operations[0].T, (Vec3{0, 0, 0}));
  EXPECT_EQ(record.Operations[1].R, TwoFoldZ);
  EXPECT_EQ(record.Infos[1].Order, 2);
  EXPECT_EQ(record.Infos[0].Order, 1);
}

TEST_F(TolvexTest, FourFoldScrewClosesWithQuarterSteps) {
  GroupRecord record;
  // Translations outside 0..11 are reduced before anything else.
  ASSERT_EQ(ExpandSeitzMx(record.Group, RTMx{FourFoldZ, {0, 0, 15}}, status), 0);
  // The translation 15 reduces to 3, and the powers then carry 3, 6 and 9; the fourth reaches 12,
  // which is 0 again, and closes the group at four operations.
  ASSERT_EQ(record.Group.ListSize, 4);
  std::vector<int> steps;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(record.Operations[k].T[0], 0);
    EXPECT_EQ(record.Operations[k].T[1], 0);
    steps.push_back(record.Operations[k].T[2]);
  }
  // Sorting keeps the check independent of the order in which the closure found the powers.
  std::sort(steps.begin(), steps.end());
  EXPECT_EQ(steps, (std::vector<int>{0, 3, 6, 9}));
}

// The closure of a full list against the plain one: every product of a stored
// operation j (1 <= j <= i) with each new operation i, in that order, stored
// when new. Fed the operations of every table group one by one, both must
// store the same operations in the same order, which every listing shows.
TEST_F(TolvexTest, FullListClosureStoresInThePairwiseOrder) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(row.HallSymbol);
    GroupRecord given;
    given.Parse(row.HallSymbol, status);
    ASSERT_EQ(status.Message, "");
    GroupRecord closed;
    GroupRecord pairwise;
    // StoreSeitzMx does not close anything, so the plain list needs its identity by hand, while
    // ExpandSeitzMx supplies its own.
    ASSERT_EQ(StoreSeitzMx(pairwise.Group, RTMx{IdentityRotMx, {0, 0, 0}}, status), 1);
    for (int k = 0; k < given.Group.ListSize; ++k) {
      ASSERT_EQ(ExpandSeitzMx(closed.Group, given.Operations[k], status), 0) << status.Message;
      Tolvex& plain = pairwise.Group;
      const int first = plain.ListSize;
      // An operation already in a closed list can add no product, so it is skipped.
      if (StoreSeitzMx(plain, given.Operations[k], status) != 1) continue;
      // ListSize is read again on each pass, so products appended on the way are multiplied in
      // turn, and the loop ends only when none is new. Starting j at 1 leaves out the identity,
      // whose products repeat the other factor.
      for (int i = first; i < plain.ListSize; ++i)
        for (int j = 1; j <= i; ++j)
          ASSERT_GE(StoreSeitzMx(plain, SeitzProduct(plain.ListSeitzMx[j], plain.ListSeitzMx[i]),
                                 status),
                    0);
    }
    ASSERT_EQ(closed.Group.ListSize, pairwise.Group.ListSize);
    for (int k = 0; k < closed.Group.ListSize; ++k) {
      EXPECT_EQ(closed.Operations[k].R, pairwise.Operations[k].R) << k;
      EXPECT_EQ(closed.Operations[k].T, pairwise.Operations[k].T) << k;
    }
  }
}

// A pure translation is accepted as a generator when some lattice row holds it. The lattice
// changes from P to C, and LatticeStatus stays at -1 after the call, unlike after ExpandLatticeTr
// below.
TEST_F(TolvexTest, PureCentringTranslationUpgradesLattice) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    GroupRecord record(mode);
    ASSERT_EQ(ExpandSeitzMx(record.Group, RTMx{IdentityRotMx, {6, 6, 0}}, status), 0);
    EXPECT_EQ(record.Group.Lattice->Code, 'C');
    EXPECT_EQ(record.Group.LatticeStatus, -1);
    // Only the full list keeps the centring translation as an entry.
    EXPECT_EQ(record.Group.ListSize, mode == 0 ? 2 : 1);
  }
}

TEST_F(TolvexTest, ExpandLatticeTrReachesFThroughA) {
  struct Case {
    int Mode;
    int ListSize;
    int LatticeStatus;
  };
  // F has four vectors, counting zero, so the full list holds four pure translations, and the
  // compact list only the identity. LatticeStatus tells the two apart at the end: 1 for the full
  // list, 0 for the compact one.
  for (const Case& c : std::vector<Case>{{0, 4, 1}, {1, 1, 0}}) {
    SCOPED_TRACE(c.Mode);
    GroupRecord record(c.Mode);
    ASSERT_EQ(ExpandLatticeTr(record.Group, Row('F'), status), 0);
    EXPECT_EQ(record.Group.Lattice->Code, 'F');
    EXPECT_EQ(record.Group.ListSize, c.ListSize);
    EXPECT_EQ(record.Group.LatticeStatus, c.LatticeStatus);
  }
}

TEST_F(TolvexTest, InversionAtOriginStoredOnlyInFullList) {
  struct Case {
    int Mode;
    int ListSize;
    int CentricCode;
  };
  // CentricCode 1 means the inversion is an entry of the list, and -1 that it is only implied.
  // Mode -1 gives the same result as mode 1 here.
  for (const Case& c : std::vector<Case>{{0, 2, 1}, {1, 1, -1}, {-1, 1, -1}}) {
    SCOPED_TRACE(c.Mode);
    GroupRecord record(c.Mode);
    ASSERT_EQ(ExpandInversion(record.Group, status), 0);
    EXPECT_EQ(record.Group.ListSize, c.ListSize);
    EXPECT_EQ(record.Group.CentricCode, c.CentricCode);
    EXPECT_EQ(record.Group.CentreOffOrigin, 0);
  }
}

// The group has four operations: identity, twofold, inversion and the mirror that is their
// product. The list holds the first two, and CentricCode -1 stands for the other half.
TEST_F(TolvexTest, CentrosymmetricTwoFoldCompactListHoldsOneOfEachPair) {
  GroupRecord record(1);
  ASSERT_EQ(ExpandInversion(record.Group, status), 0);
  ASSERT_EQ(ExpandSeitzMx(record.Group, RTMx{TwoFoldZ, {0, 0, 0}}, status), 0);
  EXPECT_EQ(record.Group.ListSize, 2);
  EXPECT_EQ(record.Group.CentricCode, -1);
  EXPECT_EQ(record.IndexOf(Inversion), -1);
}

TEST_F(TolvexTest, InversionOffOriginExcludesOneAtOrigin) {
  GroupRecord record;
  ASSERT_EQ(ExpandSeitzMx(record.Group, RTMx{Inversion, {6, 0, 0}}, status), 0);
  // A centre away from the origin is an ordinary entry with its own translation. CentricCode
  // speaks only of an inversion at the origin and so stays 0.
  EXPECT_EQ(record.Group.CentreOffOrigin, 1);
  EXPECT_EQ(record.Group.CentricCode, 0);
  EXPECT_EQ(record.Group.ListSize, 2);
  // Their product would be the translation (1/2,0,0).
  EXPECT_EQ(ExpandInversion(record.Group, status), -1);
  EXPECT_EQ(status.Message, "Error: Illegal lattice translation");
}

// Translations and rotations fail with different messages. The twelfth along z doubles to (0,0,2),
// which P does not hold, and the powers of the shear add one more y each time and never return to
// the identity.
TEST_F(TolvexTest, ClosureFailures) {
  struct Case {
    const char* Name;
    RTMx S;
    const char* Message;
  };
  const std::vector<Case> cases = {
      {"primitive half translation",
       {IdentityRotMx, {6, 0, 0}},
       "Error: Illegal lattice translation"},
      // A twofold with 1/12 along its axis squares to a non-lattice translation.
      {"twofold screw of a twelfth", {TwoFoldZ, {0, 0, 1}}, "Error: Illegal lattice translation"},
      {"determinant 2",
       {{2, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}},
       "Error: Generators produce non-crystallographic operation"},
      {"shear of infinite order",
       {{1, 1, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}},
       "Error: Generators produce non-crystallographic operation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The status is shared by the whole test, so it is emptied to make each message belong to its
    // own case.
    status = Status{};
    GroupRecord record;
    EXPECT_EQ(ExpandSeitzMx(record.Group, c.S, status), -1);
    EXPECT_EQ(status.Message, c.Message);
  }
}

TEST_F(TolvexTest, MixedHexagonalAndCubicAxesAreNotCrystallographic) {
  GroupRecord record;
  // The sixfold closes on its own, and the second generator is a valid fourfold about x, so the
  // refusal must come from their products.
  ASSERT_EQ(ExpandSeitzMx(record.Group, RTMx{{1, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0}}, status), 0);
  EXPECT_EQ(ExpandSeitzMx(record.Group, RTMx{RotationFromXYZ("x,-z,y"), {0, 0, 0}}, status), -1);
  EXPECT_EQ(status.Message, "Error: Generators produce non-crystallographic operation");
}

TEST_F(TolvexTest, StorageLimits) {
  // Storage smaller than the largest group is an internal shortcoming.
  GroupRecord small(0, 3);
  // A fourfold needs four places and the storage has three. The call fails with the internal
  // message, and the three entries that fitted remain.
  EXPECT_EQ(ExpandSeitzMx(small.Group, RTMx{FourFoldZ, {0, 0, 0}}, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: Allocated space for ListSeitzMx too small");
  EXPECT_EQ(small.Group.ListSize, 3);

  // A full list of 192 cannot take one more operation.
  status = Status{};
  GroupRecord full;
  ASSERT_EQ(full.Parse("-F 4 2 3", status), 9);
  ASSERT_EQ(status.Message, "");
  // 48 operations times the four vectors of F make 192. The extra sixfold is then reported as a
  // fault of the generators, not of the storage.
  ASSERT_EQ(full.Group.ListSize, 192);
  EXPECT_EQ(ExpandSeitzMx(full.Group, RTMx{{1, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0}}, status), -1);
  EXPECT_EQ(status.Message, "Error: Generators produce non-crystallographic operation");
}

TEST_F(TolvexTest, StoreSeitzMxComparesModuloLatticeOnlyInCompactList) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    GroupRecord record(mode);
    // The lattice is set directly, so no centring translation is in the list. The third call
    // differs from the first by (6,6,0): a new entry for the full list, which returns 1, but a
    // repeat modulo C for the compact one, which returns 0.
    record.Group.Lattice = &Row('C');
    EXPECT_EQ(StoreSeitzMx(record.Group, RTMx{TwoFoldZ, {0, 0, 0}}, status), 1);
    EXPECT_EQ(StoreSeitzMx(record.Group, RTMx{TwoFoldZ, {0, 0, 0}}, status), 0);
    EXPECT_EQ(StoreSeitzMx(record.Group, RTMx{TwoFoldZ, {6, 6, 0}}, status), mode == 0 ? 1 : 0);
  }
}

TEST_F(TolvexTest, ShiftOriginConjugatesByTranslation) {
  struct Case {
    Vec3 Shift;
    // The result tells whether there was a shift to apply, not whether a translation changed: the
    // shift along the axis still returns 1.
    int Result;
    Vec3 TwoFoldT;
  };
  // The new translation is the old one plus the shift minus the rotated shift, modulo 12. For the
  // twofold about z this doubles x and y and cancels z, so (-1,2,0) gives (-2,4,0), stored as
  // (10,4,0).
  const std::vector<Case> cases = {
      {{3, 0, 0}, 1, {6, 0, 0}},
      // A shift along the axis of the twofold leaves it unchanged.
      {{0, 0, 3}, 1, {0, 0, 0}},
      {{-1, 2, 0}, 1, {10, 4, 0}},
      {{0, 0, 0}, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Shift[0] << "," << c.Shift[1] << "," << c.Shift[2]);
    GroupRecord record;
    ASSERT_EQ(ExpandSeitzMx(record.Group, RTMx{TwoFoldZ, {0, 0, 0}}, status), 0);
    record.Group.OriginShift = c.Shift;
    EXPECT_EQ(ShiftOrigin(record.Group, status), c.Result);
    EXPECT_EQ(record.Operations[0].T, (Vec3{0, 0, 0}));
    EXPECT_EQ(record.Operations[1].T, c.TwoFoldT);
    EXPECT_EQ(record.Group.ListSize, 2);
  }
}

// CentricCode can imply only a centre at the origin, so once the shift moves it the inversion must
// become an entry. It is appended last, with twice the shift, (0,0,6), as its translation.
TEST_F(TolvexTest, ShiftOriginStoresImpliedInversionExplicitly) {
  GroupRecord record(1);
  ASSERT_EQ(ExpandInversion(record.Group, status), 0);
  ASSERT_EQ(ExpandSeitzMx(record.Group, RTMx{TwoFoldZ, {0, 0, 0}}, status), 0);
  record.Group.OriginShift = {0, 0, 3};
  EXPECT_EQ(ShiftOrigin(record.Group, status), 1);
  EXPECT_EQ(record.Group.CentricCode, 0);
  EXPECT_EQ(record.Group.CentreOffOrigin, 1);
  ASSERT_EQ(record.Group.ListSize, 3);
  EXPECT_EQ(record.Operations[2].R, Inversion);
  EXPECT_EQ(record.Operations[2].T, (Vec3{0, 0, 6}));
  EXPECT_EQ(record.Infos[2].Order, -1);
}

// StoreSeitzMx is used so that the list stays unclosed and the indices stay 0 to 4 as entered; a
// closure would add products of these operations.
TEST_F(TolvexTest, FindOperationIndexByClass) {
  GroupRecord record;
  // Threefold about [-1 1 1], then one about [1 1 1], then a mirror and a 4.
  ASSERT_EQ(StoreSeitzMx(record.Group, RTMx{IdentityRotMx, {0, 0, 0}}, status), 1);
  ASSERT_EQ(StoreSeitzMx(record.Group, RTMx{{0, -1, 0, 0, 0, 1, -1, 0, 0}, {0, 0, 0}}, status), 1);
  ASSERT_EQ(StoreSeitzMx(record.Group, RTMx{{0, 0, 1, 1, 0, 0, 0, 1, 0}, {0, 0, 0}}, status), 1);
  ASSERT_EQ(StoreSeitzMx(record.Group, RTMx{{1, 0, 0, 0, -1, 0, 0, 0, 1}, {0, 0, 0}}, status), 1);
  ASSERT_EQ(StoreSeitzMx(record.Group, RTMx{{0, 1, 0, -1, 0, 0, 0, 0, 1}, {0, 0, 0}}, status), 1);
  struct Case {
    const char* Name;
    // Improper operations have negative orders, so a mirror is -2. Exact 0 compares absolute
    // orders only, and a zero Axis or Code puts no condition on the direction.
    int Order;
    int Exact;
    int Axis;
    int Code;
    int Expected;
  };
  const std::vector<Case> cases = {
      {"any threefold", 3, 1, 0, 0, 1},
      {"body diagonal means [111] only", 3, 1, 0, '*', 2},
      {"mirror by absolute order", 2, 0, 0, 0, 3},
      {"mirror exact", -2, 1, 'y', '=', 3},
      {"twofold exact finds no mirror", 2, 1, 0, 0, -1},
      {"mirror along x absent", -2, 1, 'x', 0, -1},
      {"fourfold of opposite sense is skipped", 4, 1, 0, 0, -1},
      {"identity", 1, 1, 'o', '.', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FindOperationIndex(record.Group, c.Order, c.Exact, c.Axis, c.Code, status),
              c.Expected);
  }
  // A search that finds nothing returns -1 without an error, so the status must still be empty
  // after all the cases.
  EXPECT_EQ(status.Message, "");
}

TEST_F(TolvexTest, FindOperationIndexReportsUnclassifiableEntry) {
  GroupRecord record;
  // Without the stored infos the lookup has to classify the matrix itself. Determinant 2 fits no
  // rotation, and the message sets this -1 apart from a plain miss.
  record.Group.ListRotMxInfo = nullptr;
  record.Operations[0] = RTMx{{2, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}};
  record.Group.ListSize = 1;
  EXPECT_EQ(FindOperationIndex(record.Group, 1, 0, 0, 0, status), -1);
  EXPECT_EQ(status.Message, "Error: Illegal SeitzMx in list");
}

}  // namespace
}  // namespace tolvex
