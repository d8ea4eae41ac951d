// Carrying Seitz matrices and whole groups through a change of basis: the
// identity pair, cells with fewer and with more lattice points, and pairs
// that are not inverse or not integral.
#include "basis/change_of_basis.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/status.h"
#include "data/setting_table.h"
#include "group/completion.h"
#include "symbols/symbol_index.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::GroupRecord;
using testing::GroupTest;
using testing::ParseAndComplete;
using testing::RotationFromXYZ;

class ChangeOfBasisTest : public GroupTest {};

RTMx Diagonal(int value) { return RTMx{{value, 0, 0, 0, value, 0, 0, 0, value}, {0, 0, 0}}; }

const RTMx IdentityCB = Diagonal(CBRotBF);
// A C-centred cell to the primitive cell on its face diagonals, and back.
const RTMx CentredToPrimitive = {{12, 12, 0, -12, 12, 0, 0, 0, 12}, {0, 0, 0}};
const RTMx PrimitiveToCentred = {{6, -6, 0, 6, 6, 0, 0, 0, 12}, {0, 0, 0}};
// Rhombohedral axes to obverse hexagonal axes, and back.
const RTMx RhombohedralToHexagonal = {{8, -4, -4, 4, 4, -8, 4, 4, 4}, {0, 0, 0}};
const RTMx HexagonalToRhombohedral = {{12, 0, 12, -12, 12, 12, 0, -12, 12}, {0, 0, 0}};

TEST_F(ChangeOfBasisTest, IdentityPairReproducesTheGroup) {
  for (const char* hall :
       {" P 1", "-P 2ybc", " P 2 -1a", " R 3", " P 61 2 (0 0 -1)", "-I 4bd 2c 3", "-F 4 2 3"}) {
    SCOPED_TRACE(hall);
    status = Status{};
    GroupRecord source(1);
    if (!ParseAndComplete(source, hall)) continue;
    for (int k = 0; k < source.Group.ListSize; ++k) {
      RTMx result{};
      ASSERT_EQ(ConjugateSMx(result, IdentityCB, source.Operations[k], IdentityCB, status), 0)
          << status.Message;
      EXPECT_EQ(result.R, source.Operations[k].R) << k;
      EXPECT_EQ(result.T, source.Operations[k].T) << k;
    }
    // The full list of the target holds every operation of the group once,
    // so the implied inversion and the centring translations were all fed.
    GroupRecord target(0);
    ASSERT_EQ(ChangeGroupBasis(source.Group, IdentityCB, IdentityCB, target.Group, status), 0)
        << status.Message;
    EXPECT_EQ(target.Group.ListSize, source.Group.OrderFull);
    ASSERT_EQ(CompleteTolvex(target.Group, status), 0) << status.Message;
    EXPECT_STREQ(target.Group.HallSymbol.data(), source.Group.HallSymbol.data());
    EXPECT_EQ(target.Group.TabSgName, source.Group.TabSgName);
    EXPECT_EQ(target.Group.OrderFull, source.Group.OrderFull);
  }
}

// The command line verifies a setting that is its own reference without
// carrying it: for every row of the table, the group looked up and completed
// as the command line does it, carried by the identity and completed again,
// rebuilds the same Hall symbol and finds the first row with that symbol
// (its own row, but where two rows share a Hall symbol).
TEST_F(ChangeOfBasisTest, EveryTableGroupCarriedByTheIdentityFindsTheRowOfItsSymbol) {
  for (const TabSgNameRow& row : TabSgName) {
    if (row.HallSymbol == nullptr) continue;
    SCOPED_TRACE(row.HallSymbol);
    status = Status{};
    GroupRecord source(1);
    ASSERT_TRUE(testing::BuildCompleted(source, row.HallSymbol, &row, status)) << status.Message;
    GroupRecord target(0);
    ASSERT_EQ(ChangeGroupBasis(source.Group, IdentityCB, IdentityCB, target.Group, status), 0)
        << status.Message;
    ASSERT_EQ(CompleteTolvex(target.Group, status), 0) << status.Message;
    EXPECT_FALSE(Failed(status)) << status.Message;
    EXPECT_STREQ(target.Group.HallSymbol.data(), source.Group.HallSymbol.data());
    const TableRows<HallIndexEntry> rows = RowsWithHallSymbol(source.Group.HallSymbol.data());
    ASSERT_GT(rows.size(), 0u);
    EXPECT_EQ(target.Group.TabSgName, &SettingRows()[static_cast<std::size_t>(rows[0].Row)]);
  }
}

TEST_F(ChangeOfBasisTest, GroupCarriedIntoAnotherCell) {
  struct Case {
    const char* Source;
    RTMx CBMx;
    RTMx InvCBMx;
    const char* Target;
    int SourceOrderFull;
    int TargetOrderFull;
  };
  const std::vector<Case> cases = {
      // Half the cell, half the lattice points.
      {" C 4", CentredToPrimitive, PrimitiveToCentred, " P 4", 8, 4},
      {" R 3", HexagonalToRhombohedral, RhombohedralToHexagonal, " P 3*", 9, 3},
      // A larger cell: its centring comes from the images of the unit
      // translations of the source.
      {" P 4", PrimitiveToCentred, CentredToPrimitive, " C 4", 4, 8},
      {" P 3*", RhombohedralToHexagonal, HexagonalToRhombohedral, " R 3", 3, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Source) + " -> " + c.Target);
    status = Status{};
    GroupRecord source(1);
    if (!ParseAndComplete(source, c.Source)) continue;
    EXPECT_EQ(source.Group.OrderFull, c.SourceOrderFull);
    GroupRecord target(0);
    ASSERT_EQ(ChangeGroupBasis(source.Group, c.CBMx, c.InvCBMx, target.Group, status), 0)
        << status.Message;
    ASSERT_EQ(CompleteTolvex(target.Group, status), 0) << status.Message;
    EXPECT_STREQ(target.Group.HallSymbol.data(), c.Target);
    EXPECT_EQ(target.Group.OrderPoint, source.Group.OrderPoint);
    EXPECT_EQ(target.Group.OrderFull, c.TargetOrderFull);
  }
}

// Every representative S + v of the source, for each centring vector v and
// sign, carried over and fed to the target one by one, then the images of
// the unit translations: what the change of basis must leave in the target.
int FeedEveryRepresentative(const Tolvex& source, const RTMx& CBMx, const RTMx& InvCBMx,
                            Tolvex& target, Status& status) {
  const int signCount = source.CentricCode == -1 ? 2 : 1;
  for (int v = 0; v < source.Lattice->VectorCount; ++v)
    for (int s = 0; s < signCount; ++s)
      for (int k = 0; k < source.ListSize; ++k) {
        const int sign = s == 0 ? 1 : -1;
        RTMx representative = source.ListSeitzMx[k];
        for (int& r : representative.R) r *= sign;
        for (int i = 0; i < 3; ++i)
          representative.T[i] = sign * representative.T[i] + source.Lattice->Vectors[v][i];
        RTMx image{};
        if (ConjugateSMx(image, CBMx, representative, InvCBMx, status) != 0) return -1;
        if (ExpandSeitzMx(target, image, status) < 0) return -1;
      }
  for (int column = 0; column < 3; ++column) {
    const RTMx unit{IdentityRotMx, {CBMx.R[column], CBMx.R[3 + column], CBMx.R[6 + column]}};
    if (ExpandSeitzMx(target, unit, status) < 0) return -1;
  }
  return 0;
}

// Every table setting through cells with fewer, as many and more lattice
// points, an origin shift, and pairs that fail: the target holds the same
// operations in the same order, with the same lattice, centre and message.
TEST_F(ChangeOfBasisTest, SameTargetAsFeedingEveryRepresentative) {
  RTMx shifted = IdentityCB;
  shifted.T = {18, 36, 0};
  RTMx back = IdentityCB;
  back.T = {54, 36, 0};
  const std::vector<std::pair<RTMx, RTMx>> pairs = {
      {IdentityCB, IdentityCB},
      {CentredToPrimitive, PrimitiveToCentred},
      {PrimitiveToCentred, CentredToPrimitive},
      {RhombohedralToHexagonal, HexagonalToRhombohedral},
      {shifted, back},
      {IdentityCB, Diagonal(6)},
  };
  for (const TabSgNameRow& row : SettingRows()) {
    GroupRecord source(1);
    source.Group.TabSgName = &row;
    if (!ParseAndComplete(source, row.HallSymbol)) continue;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
      SCOPED_TRACE(::testing::Message() << row.HallSymbol << " pair " << p);
      GroupRecord expected(0);
      Status expectedStatus;
      const int expectedResult = FeedEveryRepresentative(source.Group, pairs[p].first,
                                                         pairs[p].second, expected.Group,
                                                         expectedStatus);
      GroupRecord target(0);
      Status targetStatus;
      EXPECT_EQ(ChangeGroupBasis(source.Group, pairs[p].first, pairs[p].second, target.Group,
                                 targetStatus),
                expectedResult);
      ASSERT_EQ(targetStatus.Message, expectedStatus.Message);
      EXPECT_EQ(target.Group.Lattice, expected.Group.Lattice);
      EXPECT_EQ(target.Group.LatticeStatus, expected.Group.LatticeStatus);
      EXPECT_EQ(target.Group.CentricCode, expected.Group.CentricCode);
      EXPECT_EQ(target.Group.CentreOffOrigin, expected.Group.CentreOffOrigin);
      ASSERT_EQ(target.Group.ListSize, expected.Group.ListSize);
      for (int k = 0; k < target.Group.ListSize; ++k) {
        ASSERT_EQ(target.Operations[k].R, expected.Operations[k].R) << k;
        ASSERT_EQ(target.Operations[k].T, expected.Operations[k].T) << k;
      }
    }
  }
}

TEST_F(ChangeOfBasisTest, PairsThatAreNotInverse) {
  const RTMx identity{IdentityRotMx, {0, 0, 0}};
  RTMx result{};

  // Already the identity comes out with 1/2 on the diagonal.
  EXPECT_EQ(ConjugateSMx(result, IdentityCB, identity, Diagonal(6), status), -1);
  EXPECT_EQ(status.Message, "Internal Error: Corrupt CBMx/SMx/InvCBMx");

  status = Status{};
  GroupRecord source(1);
  ASSERT_TRUE(ParseAndComplete(source, " P 2y"));
  GroupRecord target(0);
  EXPECT_EQ(ChangeGroupBasis(source.Group, IdentityCB, Diagonal(6), target.Group, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: Corrupt CBMx/SMx/InvCBMx");

  // A pair that stays integral is not detected: the identity becomes 2 I.
  status = Status{};
  EXPECT_EQ(ConjugateSMx(result, Diagonal(24), identity, IdentityCB, status), 0);
  EXPECT_EQ(status.Message, "");
  EXPECT_EQ(result.R, Diagonal(2).R);
}

TEST_F(ChangeOfBasisTest, OriginShiftOfOneSeventySecond) {
  RTMx shift = IdentityCB;
  shift.T = {1, 0, 0};
  RTMx inverse = IdentityCB;
  inverse.T = {71, 0, 0};
  RTMx result{};
  // A pure translation is unaffected by the shift of the origin.
  EXPECT_EQ(ConjugateSMx(result, shift, RTMx{IdentityRotMx, {0, 0, 0}}, inverse, status), 0);
  EXPECT_EQ(result.T, (Vec3{0, 0, 0}));
  // The twofold about c moves by twice the shift: 2/72 is no twelfth.
  EXPECT_EQ(
      ConjugateSMx(result, shift, RTMx{RotationFromXYZ("-x,-y,z"), {0, 0, 0}}, inverse, status),
      -1);
  EXPECT_EQ(status.Message, "Internal Error: Out of STBF range");
}

TEST_F(ChangeOfBasisTest, UnreducedTranslationsGiveTheReducedResult) {
  const RotMx fourfold = RotationFromXYZ("-y,x,z");
  for (const Vec3& t : {Vec3{0, 0, 0}, Vec3{6, 6, 0}, Vec3{0, 0, 3}}) {
    RTMx reduced{};
    ASSERT_EQ(
        ConjugateSMx(reduced, CentredToPrimitive, RTMx{fourfold, t}, PrimitiveToCentred, status), 0)
        << status.Message;
    for (const Vec3& lattice : {Vec3{12, 12, 0}, Vec3{24, 0, -12}}) {
      const RTMx shifted{fourfold, {t[0] + lattice[0], t[1] + lattice[1], t[2] + lattice[2]}};
      RTMx result{};
      ASSERT_EQ(ConjugateSMx(result, CentredToPrimitive, shifted, PrimitiveToCentred, status), 0)
          << status.Message;
      EXPECT_EQ(result.R, reduced.R);
      EXPECT_EQ(result.T, reduced.T);
    }
  }
}

}  // namespace
}  // namespace tolvex
