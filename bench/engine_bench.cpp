// Timing of the engine over all 530 table settings in one process: lookup,
// Hall-symbol parsing, completion, seminvariants and the reference-setting search.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "basis/reference_search.h"
#include "core/status.h"
#include "data/setting_table.h"
#include "group/completion.h"
#include "group/hall_parser.h"
#include "seminvariants/seminvariants.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {
namespace {

// Measures the engine stage by stage and as a whole, each pass covering the rows of the setting
// table. A BenchRecord lends a group its storage, and ParseRow resets that group and fills it from
// a row's Hall symbol. The parsing and whole-pass timings reuse one record for every row, while
// the seminvariant and reference-search timings work on the records CompletedRows keeps. Within a
// pass the order is fixed: lookup, parse, complete, seminvariants, reference search.
struct BenchRecord {
  std::array<RTMx, MaxGroupOperations> SeitzMx;
  std::array<RotMxInfo, MaxGroupOperations> Info;
  Tolvex Group;
  BenchRecord() {
    Group.ListCapacity = MaxGroupOperations;
    Group.ListSeitzMx = SeitzMx.data();
    Group.ListRotMxInfo = Info.data();
  }
  BenchRecord(const BenchRecord&) = delete;  // the record points into its own storage
  BenchRecord& operator=(const BenchRecord&) = delete;
};

// "NUMBER:EXT" (or "NUMBER") of every row, as a user would type it.
const std::vector<std::string>& RowSymbols() {
  static const std::vector<std::string> symbols = [] {
    std::vector<std::string> s;
    for (const TabSgNameRow& row : SettingRows()) {
      std::string text = std::to_string(row.Number);
      // Number 3 with Extension "b" gives "3:b"; with an empty Extension it gives "3".
      if (row.Extension[0] != '\0') text += std::string(":") + row.Extension;
      s.push_back(text);
    }
    return s;
  }();
  return symbols;
}

void ParseRow(BenchRecord& r, const TabSgNameRow& row, Status& status) {
  ClearTolvex(r.Group);
  // Both fields must follow the clearing and precede the reading, the order the driver's
  // BuildGroup uses for a table row.
  r.Group.ExpandMode = 1;
  r.Group.TabSgName = &row;
  ReadHallSymbol(row.HallSymbol, r.Group, status);
}

// Completed groups of all rows, built once for the later stages.
std::vector<BenchRecord>& CompletedRows() {
  static std::vector<BenchRecord> records = [] {
    // Sized at once because a record can't be copied or moved; returning the vector leaves the
    // elements where they are, so their inner pointers stay valid. Index i is the same row in
    // RowSymbols and SettingRows.
    std::vector<BenchRecord> all(RowSymbols().size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      Status status;
      ParseRow(all[i], SettingRows()[i], status);
      CompleteTolvex(all[i].Group, status);
      ComputeSiVectors(all[i].Group, status);
    }
    return all;
  }();
  return records;
}

void BM_LookupAll(benchmark::State& state) {
  Status status;
  for (auto _ : state)
    for (const std::string& s : RowSymbols())
      benchmark::DoNotOptimize(FindSettingRow(s.c_str(), 'A', status));
}
BENCHMARK(BM_LookupAll)->Unit(benchmark::kMillisecond);

void BM_ParseAll(benchmark::State& state) {
  BenchRecord r;
  Status status;
  for (auto _ : state)
    for (std::size_t i = 0; i < RowSymbols().size(); ++i) ParseRow(r, SettingRows()[i], status);
}
BENCHMARK(BM_ParseAll)->Unit(benchmark::kMillisecond);

// Completion works on a freshly parsed group, so parsing is timed with it; subtract BM_ParseAll to
// estimate completion alone.
void BM_ParseAndCompleteAll(benchmark::State& state) {
  BenchRecord r;
  Status status;
  for (auto _ : state)
    for (std::size_t i = 0; i < RowSymbols().size(); ++i) {
      ParseRow(r, SettingRows()[i], status);
      benchmark::DoNotOptimize(CompleteTolvex(r.Group, status));
    }
}
BENCHMARK(BM_ParseAndCompleteAll)->Unit(benchmark::kMillisecond);

void BM_SeminvariantsAll(benchmark::State& state) {
  // Fetched before the loop, so that building the records is not timed.
  std::vector<BenchRecord>& records = CompletedRows();
  Status status;
  for (auto _ : state)
    for (BenchRecord& r : records) benchmark::DoNotOptimize(ComputeSiVectors(r.Group, status));
}
BENCHMARK(BM_SeminvariantsAll)->Unit(benchmark::kMillisecond);

void BM_ReferenceSearchAll(benchmark::State& state) {
  std::vector<BenchRecord>& records = CompletedRows();
  // Overwritten by each search; only the time matters here, so no result is kept.
  RTMx CBMx{}, InvCBMx{};
  Status status;
  for (auto _ : state)
    for (BenchRecord& r : records)
      benchmark::DoNotOptimize(FindReferenceSpaceGroup(r.Group, CBMx, InvCBMx, status));
}
BENCHMARK(BM_ReferenceSearchAll)->Unit(benchmark::kMillisecond);

// The whole engine pass a user's settings go through, for all 530 at once.
void BM_WholePassAll(benchmark::State& state) {
  BenchRecord r;
  RTMx CBMx{}, InvCBMx{};
  for (auto _ : state)
    for (const std::string& s : RowSymbols()) {
      // New for each symbol, so the check after the last stage concerns this symbol alone.
      Status status;
      const TabSgNameRow* row = FindSettingRow(s.c_str(), 'A', status);
      ParseRow(r, *row, status);
      CompleteTolvex(r.Group, status);
      ComputeSiVectors(r.Group, status);
      benchmark::DoNotOptimize(FindReferenceSpaceGroup(r.Group, CBMx, InvCBMx, status));
      if (Failed(status)) state.SkipWithError(status.Message.c_str());
    }
}
BENCHMARK(BM_WholePassAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvex

// Defines main, which runs the benchmarks registered above, so it must stand outside the
// namespaces.
BENCHMARK_MAIN();
