// Timing of settings given as text, the way -Ops reads them, for all 530 table
// settings in one process: each from its own list and from one transformed list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/given_setting.h"
#include "group/operation_record.h"
#include "operation_lists.h"
#include "output/xyz_format.h"

namespace tolvex {
namespace {

// Every list as one text of triplets separated by ';', written once.
std::vector<std::string> ListTexts(const std::vector<std::vector<RTMx>>& lists) {
  std::vector<std::string> texts;
  char triplet[SizeTripletText];
  for (const std::vector<RTMx>& list : lists) {
    Status status;
    std::string text;
    for (const RTMx& op : list)
      if (RTMx2XYZ(op, XYZFormat{}, triplet, SizeTripletText, status) != nullptr)
        text += std::string(triplet) + ";";
    texts.push_back(text);
  }
  return texts;
}

// Reading the triplets, the closure, and the description the command line
// prints: the rebuilt Hall symbol, or the reference setting and the
// extended Hall symbol read back into the group.
void DescribeAll(benchmark::State& state, const std::vector<std::string>& lists) {
  OwnedRecord record;
  for (auto _ : state) {
    for (const std::string& list : lists) {
      SettingEntry entry{};
      entry.Convention = 'O';
      entry.SymbolText = list.c_str();
      GivenSetting given;
      int mark = 0;
      Status status;
      if (!ReadGivenSetting(entry, given, record.Group, mark, status)) state.SkipWithError(status.Message.c_str());
      benchmark::DoNotOptimize(given.Described.HallSymbol.data());
    }
  }
}

void BM_DescribeOwnListTextsAll(benchmark::State& state) {
  DescribeAll(state, ListTexts(Lists().Own));
}
BENCHMARK(BM_DescribeOwnListTextsAll)->Unit(benchmark::kMillisecond);

void BM_DescribeTransformedListTextsAll(benchmark::State& state) {
  DescribeAll(state, ListTexts(Lists().Transformed));
}
BENCHMARK(BM_DescribeTransformedListTextsAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvex
