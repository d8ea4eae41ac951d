// The operation list of every table setting in its own basis and in one random
// basis, built once for the benchmarks of groups given by their operations.
#include "operation_lists.h"

#include <random>

#include "basis/extended_hall_reader.h"
#include "basis/operations_basis_change.h"
#include "group/operation_record.h"
#include "support/random_basis.h"

namespace tolvex {

const OperationLists& Lists() {
  static const OperationLists lists = [] {
    OperationLists built;
    std::mt19937 random(530);
    for (const TabSgNameRow& row : SettingRows()) {
      Status status;
      OperationGroup table;
      ReadExtendedHallSymbol(row.HallSymbol, table, status);
      OwnedRecord record;
      StoreAndComplete(table, record.Group, status);
      RTMx CBMx{};
      RTMx InvCBMx{};
      OperationGroup given;
      testing::MakeRandomChange(random, *record.Group.CentringMx, CBMx, InvCBMx);
      ChangeOperationsBasis(table, CBMx, InvCBMx, given, status);
      built.Own.push_back(table.Operations);
      built.Transformed.push_back(given.Operations);
    }
    return built;
  }();
  return lists;
}

}  // namespace tolvex
