// Groups given in any basis of their lattice: every table setting under random
// changes of basis finds its reference setting, verifies, and prints a symbol that reads back.
#include "basis/conventional_basis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "basis/extended_hall_reader.h"
#include "basis/operations_basis_change.h"
#include "basis/operations_reference.h"
#include "group/operation_record.h"
#include "output/extended_hall_writer.h"
#include "support/group_record.h"
#include "support/random_basis.h"

namespace tolvex {
namespace {

using testing::BuildCompleted;
using testing::GroupRecord;
using testing::MakeRandomChange;
using testing::ReferenceRow;

class AnyBasisTest : public ::testing::Test {
 protected:
  std::unique_ptr<GroupRecord> setting_ = std::make_unique<GroupRecord>();
  std::unique_ptr<GroupRecord> verified_ = std::make_unique<GroupRecord>();

  // The given group carried by the pair, completed: its table row, or null.
  const TabSgNameRow* VerifiedRow(const OperationGroup& given, const RTMx& CBMx,
                                  const RTMx& InvCBMx) {
    Status status;
    OperationGroup transformed;
    if (!ChangeOperationsBasis(given, CBMx, InvCBMx, transformed, status) ||
        !StoreOperations(transformed, verified_->Group, status)) {
      ADD_FAILURE() << status.Message;
      return nullptr;
    }
    if (CompleteTolvex(verified_->Group, status) != 0) return nullptr;
    return verified_->Group.TabSgName;
  }

  // The whole path for one given group: reference row, verification, and
  // the extended Hall symbol read back into the same operations.
  void CheckGivenGroup(const OperationGroup& given, const TabSgNameRow& expected) {
    Status status;
    OperationsReference reference;
    ASSERT_TRUE(FindReferenceOfOperations(given, reference, status)) << status.Message;
    ASSERT_EQ(reference.ReferenceRow, &expected) << reference.ReferenceRow->HallSymbol;
    EXPECT_EQ(VerifiedRow(given, reference.CBMx, reference.InvCBMx), &expected)
        << verified_->Group.HallSymbol.data();

    const std::string symbol = ExtendedHallSymbol(expected.HallSymbol, reference.InvCBMx, status);
    SCOPED_TRACE(symbol);
    OperationGroup readBack;
    ReadExtendedHallSymbol(symbol.c_str(), readBack, status);
    ASSERT_FALSE(Failed(status)) << status.Message;
    EXPECT_TRUE(SameOperations(readBack, given));
  }
};

TEST_F(AnyBasisTest, EveryTableSettingUnderRandomChangesOfBasisFindsItsReference) {
  std::mt19937 random(20261222);
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(std::to_string(row.Number) + " " + row.HallSymbol);
    Status status;
    ASSERT_TRUE(BuildCompleted(*setting_, row.HallSymbol, &row, status)) << status.Message;
    const TabSgNameRow* expected = ReferenceRow(row.Number);
    ASSERT_NE(expected, nullptr);
    OperationGroup table;
    ReadExtendedHallSymbol(row.HallSymbol, table, status);
    ASSERT_FALSE(Failed(status)) << status.Message;

    for (int trial = 0; trial < 4; ++trial) {
      SCOPED_TRACE("trial " + std::to_string(trial));
      RTMx CBMx{};
      RTMx InvCBMx{};
      ASSERT_TRUE(MakeRandomChange(random, *setting_->Group.CentringMx, CBMx, InvCBMx));
      OperationGroup given;
      ASSERT_TRUE(ChangeOperationsBasis(table, CBMx, InvCBMx, given, status)) << status.Message;
      CheckGivenGroup(given, *expected);
    }
  }
}

// The centring letter of a group in tabulated form, or 0.
char CentringLetter(const OperationGroup& group) {
  const std::vector<Vec3> centring = CentringVectors(group);
  for (const LatticeTr& lattice : LatticeTrTable) {
    if (lattice.VectorCount != static_cast<int>(centring.size())) continue;
    bool all = true;
    for (const Vec3& v : centring)
      all = all && std::find(lattice.Vectors, lattice.Vectors + lattice.VectorCount, v) !=
                       lattice.Vectors + lattice.VectorCount;
    if (all) return static_cast<char>(lattice.Code);
  }
  return 0;
}

// A centred group given in a primitive cell, axes mixed: the conventional
// basis restores the centring of its lattice (rhombohedral lattices on
// obverse hexagonal axes; a one-face centring on whichever face the order of
// the axes puts it, and for monoclinic lattices, with unique axis b, the cell
// decides between A, C and I) and the tabulated rotations, and its pair
// carries the given group onto the group it returns.
TEST_F(AnyBasisTest, ConventionalBasisRestoresTheCentringOfTheLattice) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"-F 4 2 3", "F"},  {" I 2b 2c 3", "I"}, {"-I 4ad 2", "I"}, {" R 3 2\"", "R"},
      {" P 3*", "R"},     {"-P 3* 2", "R"},    {" F 2 2", "F"},   {" C 2c 2", "ABC"},
      {" A 2 -2", "ABC"}, {" C 2y", "ACI"},    {"-I 2ya", "ACI"}, {" P 6c 2c", "P"},
  };
  std::mt19937 random(11);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Status status;
    ASSERT_TRUE(BuildCompleted(*setting_, c.first, nullptr, status)) << status.Message;
    OperationGroup table;
    ReadExtendedHallSymbol(c.first, table, status);
    RTMx CBMx{};
    RTMx InvCBMx{};
    ASSERT_TRUE(MakeRandomChange(random, *setting_->Group.CentringMx, CBMx, InvCBMx));
    OperationGroup given;
    ASSERT_TRUE(ChangeOperationsBasis(table, CBMx, InvCBMx, given, status));

    ConventionalBasis conventional;
    ASSERT_TRUE(FindConventionalBasis(given, conventional, status)) << status.Message;
    EXPECT_TRUE(IsTabulatedForm(conventional.Group));
    const char letter = CentringLetter(conventional.Group);
    EXPECT_NE(letter, 0);
    EXPECT_NE(std::string(c.second).find(letter), std::string::npos) << letter;
    OperationGroup carried;
    ASSERT_TRUE(
        ChangeOperationsBasis(given, conventional.CBMx, conventional.InvCBMx, carried, status));
    EXPECT_TRUE(SameOperations(carried, conventional.Group));
  }
}

// A table setting needs no conventional basis: its own basis is used, and
// the reference setting of the reference row is reached without a change.
TEST_F(AnyBasisTest, TableSettingsAreUsedInTheirOwnBasis) {
  for (int number : {1, 14, 62, 141, 167, 194, 227}) {
    const TabSgNameRow* row = ReferenceRow(number);
    ASSERT_NE(row, nullptr);
    Status status;
    OperationGroup group;
    ReadExtendedHallSymbol(row->HallSymbol, group, status);
    OperationsReference reference;
    ASSERT_TRUE(FindReferenceOfOperations(group, reference, status)) << status.Message;
    EXPECT_TRUE(reference.GivenBasisUsed);
    EXPECT_EQ(reference.ReferenceRow, row);
    EXPECT_EQ(reference.CBMx.R, IdentityCBMx.R);
    EXPECT_EQ(reference.CBMx.T, (Vec3{0, 0, 0}));
  }
}

// Lists as files hold them: an origin shifted along the screw axis, the
// second origin choice, a reverse rhombohedral centring, cells larger than
// the lattice's, rotations of hexagonal axes in a monoclinic group. Each finds the reference
// setting of its number, verifies, and prints a symbol that reads back.
TEST_F(AnyBasisTest, ListsInTheSettingsFilesUse) {
  struct Op {
    const char* Rotation;
    Vec3 T;
  };
  struct ListCase {
    const char* Name;
    std::vector<Op> Operations;
    int Number;
  };
  const std::vector<ListCase> cases = {
      {"P 32 2 1 with y,x,2/3-z", {{"-y,x-y,z", {0, 0, 8}}, {"y,x,-z", {0, 0, 8}}}, 154},
      {"P m m n, origin choice 2",
       {{"-x,-y,z", {6, 6, 0}}, {"-x,y,-z", {0, 6, 0}}, {"-x,-y,-z", {0, 0, 0}}},
       59},
      {"R -3 m on reverse axes",
       {{"-y,x-y,z", {0, 0, 0}},
        {"y,x,-z", {0, 0, 0}},
        {"-x,-y,-z", {0, 0, 0}},
        {"x,y,z", {4, 8, 4}}},
       166},
      // Operations that each have a row in the table of rotations but name
      // no setting together: a twofold or a glide plane of hexagonal axes
      // alone. The hexagonal net then has a rectangular cell of twice its
      // area along and normal to the axis: a C-centred monoclinic lattice.
      // Cells larger than the lattice's: the lattice translations the
      // operations imply make the primitive cell smaller.
      {"P 1 in a cell twelve times too long", {{"x,y,z", {1, 0, 0}}}, 1},
      {"P 21/c in a cell doubled along b",
       {{"-x,y,-z", {0, 3, 6}}, {"-x,-y,-z", {0, 0, 0}}, {"x,y,z", {0, 6, 0}}},
       14},
      {"C 2 on hexagonal axes", {{"-x+y,y,-z", {0, 0, 0}}}, 5},
      {"C c on hexagonal axes", {{"x-y,-y,z", {0, 0, 6}}}, 9},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<RTMx> operations;
    for (const Op& op : c.Operations)
      operations.push_back({testing::RotationFromXYZ(op.Rotation), op.T});
    Status status;
    OperationGroup given;
    ASSERT_TRUE(CloseOperations(operations, given, status)) << status.Message;
    CheckGivenGroup(given, *ReferenceRow(c.Number));
  }
}

// Groups in strongly sheared bases, read from extended Hall symbols: the
// change of basis to the reference setting has coefficients beyond 12, and
// the symbol printed for it still reads back into the same operations.
TEST_F(AnyBasisTest, ShearedBasesFromExtendedHallSymbols) {
  const std::vector<std::pair<const char*, int>> cases = {
      {" A 2y (x+5*y,y+4*z,z)", 5},           {" I 2 2 (x+3*y,y+6*z,z)", 23},
      {"-P 2ac 2n (x+4*y+z,y+5*z,z)", 62},    {"P 61 2 (0 0 -1) (x+5*y,y,z)", 178},
      {"-I 4bd 2c 3 (x+y+3*z,y,z+1/4)", 230},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Status status;
    OperationGroup given;
    ReadExtendedHallSymbol(c.first, given, status);
    ASSERT_FALSE(Failed(status)) << status.Message;
    CheckGivenGroup(given, *ReferenceRow(c.second));
  }
}

}  // namespace
}  // namespace tolvex
