// The closure coset by coset against the closure in order, on every table
// setting in random bases and orders: the same group, failures and readings
// of extended Hall symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "basis/extended_hall_reader.h"
#include "basis/operations_basis_change.h"
#include "group/operation_closure.h"
#include "group/operation_record.h"
#include "output/extended_hall_writer.h"
#include "support/random_basis.h"

namespace tolvex {
namespace {

// Both closures of the list: the same verdict, the same message on failure
// and the same operations on success.
void ExpectSameClosure(const std::vector<RTMx>& list) {
  Status inOrder;
  Status anyOrder;
  OperationGroup a;
  OperationGroup b;
  const bool closed = CloseOperations(list, a, inOrder);
  ASSERT_EQ(CloseOperationsInAnyOrder(list, b, anyOrder), closed);
  EXPECT_EQ(anyOrder.Message, inOrder.Message);
  if (closed) {
    EXPECT_TRUE(SameOperations(a, b));
  }
}

// The setting's group carried into a random basis, its operations shuffled.
OperationGroup CarriedAndShuffled(const TabSgNameRow& row, std::mt19937& random) {
  OperationGroup group;
  OperationGroup carried;
  Status status;
  int mark = 0;
  RTMx CBMx{};
  RTMx InvCBMx{};
  EXPECT_TRUE(GroupOfHallSymbol(row.HallSymbol, group, mark, status)) << status.Message;
  EXPECT_TRUE(testing::MakeRandomChange(random, IdentityRotMx, CBMx, InvCBMx));
  EXPECT_TRUE(ChangeOperationsBasis(group, CBMx, InvCBMx, carried, status)) << status.Message;
  std::shuffle(carried.Operations.begin(), carried.Operations.end(), random);
  return carried;
}

TEST(ClosureByCosets, AgreesWithTheClosureInOrderOnEverySetting) {
  std::mt19937 random(20261222);
  const TableRows<TabSgNameRow> rows = SettingRows();
  std::uniform_int_distribution<std::size_t> anyRow(0, rows.size() - 1);
  for (const TabSgNameRow& row : rows) {
    SCOPED_TRACE(row.HallSymbol);
    const OperationGroup carried = CarriedAndShuffled(row, random);
    const std::vector<RTMx>& all = carried.Operations;
    ExpectSameClosure(all);
    // A few operations of the group generate it, or a subgroup.
    std::uniform_int_distribution<std::size_t> count(1, std::min<std::size_t>(4, all.size()));
    ExpectSameClosure(std::vector<RTMx>(all.begin(), all.begin() + count(random)));
    // With an operation of another setting in another basis the set is
    // mostly infinite or too large: the failures must agree as well.
    std::vector<RTMx> mixed(all.begin(), all.begin() + count(random));
    const OperationGroup other = CarriedAndShuffled(rows[anyRow(random)], random);
    mixed.push_back(other.Operations.back());
    ExpectSameClosure(mixed);
  }
}

// Extended Hall symbols of every setting with random operators, and the same
// with a character dropped or changed: read with closures in any order, the
// same verdict, mark and message, and on success the same operations.
TEST(ClosureByCosets, ExtendedHallSymbolsReadAlikeInAnyOrder) {
  std::mt19937 random(72);
  const char spoilers[] = "xyz,()/*+-0123456789 PFIabcnm";
  for (const TabSgNameRow& row : SettingRows()) {
    RTMx CBMx{};
    RTMx InvCBMx{};
    ASSERT_TRUE(testing::MakeRandomChange(random, IdentityRotMx, CBMx, InvCBMx));
    Status writing;
    const std::string symbol = ExtendedHallSymbol(row.HallSymbol, InvCBMx, writing);
    ASSERT_FALSE(Failed(writing)) << writing.Message;
    std::string spoiled = symbol;
    std::uniform_int_distribution<std::size_t> place(0, symbol.size() - 1);
    std::uniform_int_distribution<std::size_t> spoiler(0, sizeof spoilers - 2);
    if (random() % 2 == 0)
      spoiled.erase(place(random), 1);
    else
      spoiled[place(random)] = spoilers[spoiler(random)];
    for (const std::string& text : {symbol, spoiled}) {
      SCOPED_TRACE(text);
      Status inOrder;
      Status anyOrder;
      OperationGroup a;
      OperationGroup b;
      EXPECT_EQ(ReadExtendedHallSymbol(text.c_str(), b, anyOrder, ClosureOrder::Any),
                ReadExtendedHallSymbol(text.c_str(), a, inOrder));
      EXPECT_EQ(anyOrder.Message, inOrder.Message);
      if (!Failed(inOrder)) {
        EXPECT_TRUE(SameOperations(a, b));
      }
    }
  }
}

}  // namespace
}  // namespace tolvex
