// Timing of the identification of groups given by their operations, for all
// 530 table settings in one process: each from its own list and from one transformed list.
#include <benchmark/benchmark.h>

#include <vector>

#include "basis/operations_reference.h"
#include "operation_lists.h"

namespace tolvex {
namespace {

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
