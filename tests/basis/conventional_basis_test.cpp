// Groups given in any basis of their lattice: every table setting under random
// changes of basis finds its reference setting, verifies, and prints a symbol that reads back.
#include "basis/conventional_basis.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "basis/extended_hall_reader.h"
#include "basis/operations_basis_change.h"
#include "basis/operations_reference.h"
#include "group/operation_record.h"
#include "output/extended_hall_writer.h"
#include "support/reference_groups.h"

namespace tolvex {
namespace {

using testing::BuildCompleted;
using testing::GroupRecord;
using testing::GroupTest;
using testing::ReferenceRow;

// A random change of axes with entries -1, 0, 1 and determinant +1, as a pair.
RTMx RandomAxes(std::mt19937& random, RTMx& inverse) {
  std::uniform_int_distribution<int> entry(-1, 1);
  RTMx M{};
  do {
    for (int& r : M.R) r = 12 * entry(random);
  } while (RotationDeterminant(M.R) != 1728);
  EXPECT_TRUE(InvertChangeOfBasis(M, inverse));
  return M;
}

// The steps of the issue, each as a pair: an origin shift in twelfths of the
// conventional cell first, then the change to a primitive cell (the
// centring matrix; the identity for P), then a random change of axes.
struct RandomChange {
  RTMx CBMx = IdentityCBMx;
  RTMx InvCBMx = IdentityCBMx;

  void Then(const RTMx& next, const RTMx& nextInverse) {
    const RTMx first = CBMx;
    const RTMx firstInverse = InvCBMx;
    ASSERT_TRUE(ChainChangesOfBasis(first, firstInverse, next, nextInverse, CBMx, InvCBMx));
  }
};

RandomChange MakeRandomChange(std::mt19937& random, const RotMx& centringMx) {
  RandomChange change;
  std::uniform_int_distribution<int> twelfth(0, 11);
  const RTMx shift{IdentityCBMx.R, {6 * twelfth(random), 6 * twelfth(random), 6 * twelfth(random)}};
  RTMx shiftInverse{};
  EXPECT_TRUE(InvertChangeOfBasis(shift, shiftInverse));
  change.Then(shift, shiftInverse);
  RTMx primitive{{}, {0, 0, 0}};
  for (int k = 0; k < 9; ++k) primitive.R[k] = 12 * centringMx[k];
  RTMx primitiveInverse{};
  EXPECT_TRUE(InvertChangeOfBasis(primitive, primitiveInverse));
  change.Then(primitive, primitiveInverse);
  RTMx axesInverse{};
  const RTMx axes = RandomAxes(random, axesInverse);
  change.Then(axes, axesInverse);
  return change;
}

class AnyBasisTest : public GroupTest {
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
    if (CompleteTolvex(verified_->Group) != 0) return nullptr;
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
  for (const TabSgNameRow& row : TabSgName) {
    if (row.HallSymbol == nullptr) break;
    SCOPED_TRACE(std::to_string(row.Number) + " " + row.HallSymbol);
    ASSERT_TRUE(BuildCompleted(*setting_, row.HallSymbol, &row)) << SgError;
    const TabSgNameRow* expected = ReferenceRow(row.Number);
    ASSERT_NE(expected, nullptr);
    Status status;
    OperationGroup table;
    ReadExtendedHallSymbol(row.HallSymbol, table, status);
    ASSERT_FALSE(Failed(status)) << status.Message;

    for (int trial = 0; trial < 3; ++trial) {
      const RandomChange change = MakeRandomChange(random, *setting_->Group.CentringMx);
      SCOPED_TRACE("trial " + std::to_string(trial));
      OperationGroup given;
      ASSERT_TRUE(ChangeOperationsBasis(table, change.CBMx, change.InvCBMx, given, status))
          << status.Message;
      CheckGivenGroup(given, *expected);
    }
  }
}

}  // namespace
}  // namespace tolvex
