// Timing of the identification of groups given by their operations, for all
// 530 table settings in one process: each from its own list and from one transformed list.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "basis/extended_hall_reader.h"
#include "basis/operations_basis_change.h"
#include "basis/operations_reference.h"
#include "group/operation_record.h"
#include "support/random_basis.h"

namespace tolvex {
namespace {

// The operation list of every row in the table's own setting and in one
// random basis (origin shifted, primitive cell, axes mixed), built once.
struct OperationLists {
  std::vector<std::vector<RTMx>> Own;
  std::vector<std::vector<RTMx>> Transformed;
};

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

// Closure of the list, then the reference setting and the change of basis to it.
void IdentifyAll(benchmark::State& state, const std::vector<std::vector<RTMx>>& lists) {
  for (auto _ : state) {
    for (const std::vector<RTMx>& list : lists) {
      Status status;
      OperationGroup group;
      OperationsReference reference;
      if (!CloseOperations(list, group, status) ||
          !FindReferenceOfOperations(group, reference, status))
        state.SkipWithError(status.Message.c_str());
      benchmark::DoNotOptimize(reference.ReferenceRow);
    }
  }
}

void BM_IdentifyOwnListsAll(benchmark::State& state) { IdentifyAll(state, Lists().Own); }
BENCHMARK(BM_IdentifyOwnListsAll)->Unit(benchmark::kMillisecond);

void BM_IdentifyTransformedListsAll(benchmark::State& state) {
  IdentifyAll(state, Lists().Transformed);
}
BENCHMARK(BM_IdentifyTransformedListsAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvex
