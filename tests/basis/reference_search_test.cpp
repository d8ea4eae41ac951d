// The reference-setting search: the reference row and the exact change of
// basis for every table setting, the worked examples, axis alignment and the first change of basis.
#include "basis/reference_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basis/change_of_basis.h"
#include "data/group_names.h"
#include "data/reference_tables.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::BuildCandidate;
using testing::BuildCompleted;
using testing::GroupRecord;
using testing::GroupTest;
using testing::Identity12;
using testing::ReferenceRow;


RotMx Times12(const RotMx& R) {
  RotMx result{};
  for (int k = 0; k < 9; ++k) result[k] = 12 * R[k];
  return result;
}

class ReferenceSearchTest : public GroupTest {
 protected:
  // Records for the setting and for the setting carried into the reference basis.
  std::unique_ptr<GroupRecord> setting_ = std::make_unique<GroupRecord>();
  std::unique_ptr<GroupRecord> transformed_ = std::make_unique<GroupRecord>();

  // Transforms the setting by the pair and completes it: the table row it
  // then has, or null after an error.
  const TabSgNameRow* VerifiedRow(const RTMx& CBMx, const RTMx& InvCBMx) {
    ClearTolvex(transformed_->Group);
    transformed_->Group.ExpandMode = 0;
    if (ChangeGroupBasis(setting_->Group, CBMx, InvCBMx, transformed_->Group, status) != 0)
      return nullptr;
    if (CompleteTolvex(transformed_->Group, status) != 0) return nullptr;
    return transformed_->Group.TabSgName;
  }
};

// Every setting of the table reaches the reference row of its number, and the
// change of basis found carries the group exactly onto that reference setting.
TEST_F(ReferenceSearchTest, EveryTableSettingReachesItsReferenceSetting) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(std::to_string(row.Number) + " " + row.HallSymbol);
    status = Status{};
    ASSERT_TRUE(BuildCompleted(*setting_, row.HallSymbol, &row, status)) << status.Message;
    const TabSgNameRow* expected = ReferenceRow(row.Number);
    ASSERT_NE(expected, nullptr);

    RTMx CBMx{};
    RTMx InvCBMx{};
    const TabSgNameRow* found = FindReferenceSpaceGroup(setting_->Group, CBMx, InvCBMx, status);
    if (found != expected) {
      ADD_FAILURE() << "found " << (found ? found->HallSymbol : "none") << ": "
                    << (Failed(status) ? status.Message : "no message");
      continue;
    }
    EXPECT_EQ(status.Message, "");
    if (&row == expected) {
      EXPECT_EQ(CBMx.R, Identity12);
      EXPECT_EQ(InvCBMx.R, Identity12);
      EXPECT_EQ(CBMx.T, (Vec3{0, 0, 0}));
      EXPECT_EQ(InvCBMx.T, (Vec3{0, 0, 0}));
    }
    const TabSgNameRow* verified = VerifiedRow(CBMx, InvCBMx);
    EXPECT_EQ(verified, expected) << status.Message << " rebuilt as "
                                  << transformed_->Group.HallSymbol.data();
  }
}

TEST_F(ReferenceSearchTest, WorkedExamplesGiveTheStatedChangeOfBasis) {
  struct Case {
    const char* hall;
    bool fromTable;
    int number;
    RotMx CBMxR;
    RotMx InvCBMxR;
  };
  const std::vector<Case> cases = {
      // The reduced cell of a C-centred triclinic group.
      {"-C 1", false, 2, {12, 12, 0, 12, -12, 0, 0, 0, -12}, {6, 6, 0, 6, -6, 0, 0, 0, -12}},
      // Hexagonal axes of R3 to rhombohedral axes; numbers 143 to 145 are
      // tried first and rejected, their threefold stays along c.
      {" R 3", true, 146, {12, 0, 12, -12, 12, 12, 0, -12, 12}, {8, -4, -4, 4, 4, -8, 4, 4, 4}},
      // Reference settings come back with the identity pair.
      {"-P 2ybc", true, 14, Identity12, Identity12},
      {" P 3*", true, 146, Identity12, Identity12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hall);
    status = Status{};
    const TabSgNameRow* row = nullptr;
    if (c.fromTable) {
      for (const TabSgNameRow& candidate : TabSgName)
        if (candidate.HallSymbol != nullptr && std::string(candidate.HallSymbol) == c.hall) {
          row = &candidate;
          break;
        }
      ASSERT_NE(row, nullptr);
    }
    ASSERT_TRUE(BuildCompleted(*setting_, c.hall, row, status));
    RTMx CBMx{};
    RTMx InvCBMx{};
    const TabSgNameRow* found = FindReferenceSpaceGroup(setting_->Group, CBMx, InvCBMx, status);
    ASSERT_NE(found, nullptr) << status.Message;
    EXPECT_EQ(found, ReferenceRow(c.number));
    EXPECT_EQ(CBMx.R, c.CBMxR);
    EXPECT_EQ(InvCBMx.R, c.InvCBMxR);
    EXPECT_EQ(CBMx.T, (Vec3{0, 0, 0}));
    EXPECT_EQ(InvCBMx.T, (Vec3{0, 0, 0}));
  }
  EXPECT_STREQ(ReferenceRow(2)->HallSymbol, "-P 1");
  EXPECT_STREQ(ReferenceRow(146)->HallSymbol, " P 3*");
}

TEST_F(ReferenceSearchTest, CubicGroupsWithoutFourfoldsOnTheOtherAxisOrientation) {
  // Without fourfolds the twofold along [110] is no symmetry of the cubic
  // axes: a setting turned by it is a second orientation of the same group.
  // Pa-3 typed that way:
  ASSERT_TRUE(BuildCompleted(*setting_, " P 2ac 2n 3auw -1ab (-1 0 1)", nullptr, status))
      << status.Message;
  RTMx CBMx{};
  RTMx InvCBMx{};
  const TabSgNameRow* found = FindReferenceSpaceGroup(setting_->Group, CBMx, InvCBMx, status);
  ASSERT_EQ(found, ReferenceRow(205)) << status.Message;
  EXPECT_EQ(VerifiedRow(CBMx, InvCBMx), found) << status.Message;

  // Every reference setting of point group 23 or m-3 carried onto its other orientation.
  const RTMx swap{Times12(Rot2_110), {0, 0, 0}};
  for (int number = 195; number <= 206; ++number) {
    const TabSgNameRow* reference = ReferenceRow(number);
    SCOPED_TRACE(reference->HallSymbol);
    status = Status{};
    ASSERT_TRUE(BuildCompleted(*transformed_, reference->HallSymbol, reference, status));
    ClearTolvex(setting_->Group);
    ASSERT_EQ(ChangeGroupBasis(transformed_->Group, swap, swap, setting_->Group, status), 0);
    ASSERT_EQ(CompleteTolvex(setting_->Group, status), 0) << status.Message;
    found = FindReferenceSpaceGroup(setting_->Group, CBMx, InvCBMx, status);
    ASSERT_EQ(found, reference) << status.Message;
    EXPECT_EQ(VerifiedRow(CBMx, InvCBMx), reference) << status.Message;
  }
}

TEST_F(ReferenceSearchTest, InitialChangeOfBasisByLatticeAndSystem) {
  struct Case {
    const char* hall;
    int determinant;
    int expectedLattice;
    int pointGroup;
    RotMx s;  // the first change of basis, in whole units
  };
  const std::vector<Case> cases = {
      // Centring of the face normal to the unique axis is removed.
      {" B 2y", 2, 'P', PG_2, {-1, 0, 1, 0, -1, 0, 1, 0, 1}},
      {" A -2x", 2, 'P', PG_m, {-1, 0, 0, 0, -1, 1, 0, 1, 1}},
      // Other centred monoclinic cells keep their centring.
      {" C 2y", 1, 'C', PG_2, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {" I 2y", 1, 'I', PG_2, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      // F to I about the unique axis turns the cell by 45 degrees, so the
      // twofolds along the axes become twofolds along the diagonals.
      {" F -4 2", 2, 'I', PG_Bar4m2, {1, 1, 0, -1, 1, 0, 0, 0, 1}},
      {" F 4 2", 2, 'I', PG_422, {1, 1, 0, -1, 1, 0, 0, 0, 1}},
      // Hexagonal axes of a rhombohedral group give rhombohedral axes.
      {" R 3 2\"", 3, 'P', PG_32, {1, 0, 1, -1, 1, 1, 0, -1, 1}},
      {"-R 3 2\"", 3, 'P', PG_Bar3m, {1, 0, 1, -1, 1, 1, 0, -1, 1}},
      // Orthorhombic and cubic centred cells are searched as they are.
      {" F 2 2", 1, 'F', PG_222, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"-I 4 2 3", 1, 'I', PG_m3m, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hall);
    status = Status{};
    ASSERT_TRUE(BuildCompleted(*setting_, c.hall, nullptr, status)) << status.Message;
    const LatticeTr* lattice = nullptr;
    int pointGroup = 0;
    RotMx Mx{};
    RotMx InvMx{};
    EXPECT_EQ(InitialCBMxR(setting_->Group, lattice, pointGroup, Mx, InvMx, status), c.determinant);
    ASSERT_NE(lattice, nullptr);
    EXPECT_EQ(lattice->Code, c.expectedLattice);
    EXPECT_EQ(pointGroup, c.pointGroup);
    EXPECT_EQ(Mx, Times12(c.s));
    // InvMx is the inverse in twelfths: Mx InvMx = 144 I.
    EXPECT_EQ(RotationProduct(Mx, InvMx), Times12(Identity12));
  }
}

TEST_F(ReferenceSearchTest, InitialChangeOfBasisRejectsUnclassifiedRecords) {
  ASSERT_TRUE(BuildCompleted(*setting_, " P 2y", nullptr, status));
  struct Case {
    int xtalSystem;
    int uniqueAxis;
  };
  const std::vector<Case> cases = {{0, 'y'}, {8, 'y'}, {XS_Monoclinic, 'o'}, {XS_Tetragonal, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xtalSystem);
    status = Status{};
    Tolvex group = setting_->Group;
    group.XtalSystem = c.xtalSystem;
    group.UniqueAxis = c.uniqueAxis;
    const LatticeTr* lattice = nullptr;
    int pointGroup = 0;
    RotMx Mx{};
    RotMx InvMx{};
    EXPECT_EQ(InitialCBMxR(group, lattice, pointGroup, Mx, InvMx, status), -1);
    EXPECT_EQ(status.Message, "Internal Error: InitialCBMxR()");
    RTMx CBMx{};
    RTMx InvCBMx{};
    status = Status{};
    EXPECT_EQ(FindReferenceSpaceGroup(group, CBMx, InvCBMx, status), nullptr);
    EXPECT_EQ(status.Message, "Internal Error: InitialCBMxR()");
  }
}

TEST_F(ReferenceSearchTest, AlignUniqueAxisTurnsTheAxisOntoTheCandidates) {
  // Unique axis c onto the b of the candidate: of the cyclic permutations,
  // (x,y,z) -> (y,z,x) carries c onto b.
  ASSERT_TRUE(BuildCompleted(*setting_, " P 2", nullptr, status));
  GroupRecord candidate(-1, 5);
  ASSERT_TRUE(BuildCandidate(candidate, " P 2y", status));
  RotMx Mx = Identity12;
  RotMx InvMx = Identity12;
  RotMx alignment{};
  EXPECT_EQ(AlignUniqueAxis(setting_->Group, candidate.Group, Mx, InvMx, &alignment, status), 1);
  EXPECT_EQ(alignment, InvRot3_111);
  EXPECT_EQ(Mx, Times12(InvRot3_111));
  EXPECT_EQ(InvMx, Times12(Rot3_111));

  // The threefold of R3 becomes a body diagonal in rhombohedral axes, which
  // no alignment turns onto the c axis of P3.
  ASSERT_TRUE(BuildCompleted(*setting_, " R 3", nullptr, status));
  const LatticeTr* lattice = nullptr;
  int pointGroup = 0;
  ASSERT_EQ(InitialCBMxR(setting_->Group, lattice, pointGroup, Mx, InvMx, status), 3);
  ASSERT_TRUE(BuildCandidate(candidate, " P 3", status));
  EXPECT_EQ(AlignUniqueAxis(setting_->Group, candidate.Group, Mx, InvMx, nullptr, status), 0);
  ASSERT_TRUE(BuildCandidate(candidate, " P 3*", status));
  EXPECT_EQ(AlignUniqueAxis(setting_->Group, candidate.Group, Mx, InvMx, nullptr, status), 1);
  EXPECT_EQ(status.Message, "");

  // A candidate without generators has no axis to align with.
  ASSERT_TRUE(BuildCandidate(candidate, " P 1", status));
  EXPECT_EQ(AlignUniqueAxis(setting_->Group, candidate.Group, Mx, InvMx, nullptr, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: AlignUniqueAxis()");
}

TEST_F(ReferenceSearchTest, RotationInTheNewBasisMustBeIntegral) {
  const RotMx TwoFoldZ = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
  RotMx out{};
  ASSERT_EQ(CBR_SMx(out, Times12(Rot3_111), TwoFoldZ, Times12(InvRot3_111), status), 0);
  EXPECT_EQ(out, (RotMx{1, 0, 0, 0, -1, 0, 0, 0, -1}));

  // Halving one axis makes the twofold about [110] non-integral.
  const RotMx Half = {6, 0, 0, 0, 12, 0, 0, 0, 12};
  const RotMx Double = {24, 0, 0, 0, 12, 0, 0, 0, 12};
  EXPECT_EQ(CBR_SMx(out, Half, Rot2_110, Double, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: CBR_SMx()");
}

}  // namespace
}  // namespace tolvex
