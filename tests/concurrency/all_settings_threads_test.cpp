// The engine over all 530 settings from many threads at once in one process:
// every result must be the one that a single thread computes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "basis/change_of_basis.h"
#include "basis/reference_search.h"
#include "output/export_formats.h"
#include "output/group_listing.h"
#include "output/hkl_list.h"
#include "output/table_listings.h"
#include "seminvariants/seminvariants.h"
#include "support/capture.h"
#include "support/group_record.h"
#include "support/row_helpers.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {
namespace {

using testing::Capture;
using testing::GroupRecord;

constexpr int ThreadCount = 8;

// Everything the engine says about one setting: each step with a status of
// its own, so that a failing export (Shelx and a reverse setting) leaves the
// others to run, and each step's message in the text.
std::string Describe(const TabSgNameRow& row) {
  return Capture([&row](std::FILE* out) {
    const auto step = [out](const char* name, auto&& run) {
      Status status;
      run(status);
      if (Failed(status)) std::fprintf(out, "%s failed: %s\n", name, status.Message.c_str());
    };
    const std::string key = RowKey(&row);
    step("lookup", [&](Status& status) {
      std::fprintf(out, "%s -> %s\n", key.c_str(),
                   RowKey(FindSettingRow(key.c_str(), 'A', status)).c_str());
    });

    GroupRecord record(1);
    Tolvex& group = record.Group;
    group.TabSgName = &row;
    step("parse", [&](Status& status) { record.Parse(row.HallSymbol, status); });
    step("completion", [&](Status& status) { CompleteTolvex(group, status); });
    step("seminvariants", [&](Status& status) { ComputeSiVectors(group, status); });
    step("listing", [&](Status& status) { WriteGroupListing(group, 1, 1, out, status); });
    ListSettingsTable(row.Number, 'I', out);
    step("AllXYZ", [&](Status& status) { PutAllXYZ(group, out, status); });
    step("Maple", [&](Status& status) { WriteMapleList(group, out, status); });
    step("Space", [&](Status& status) { WriteSpaceFile(group, out, status); });
    step("Shelx", [&](Status& status) { PutShelx(group, out, status); });
    step("Schakal", [&](Status& status) { PutSchakal(group, out, status); });
    step("hklList", [&](Status& status) { Simple_hklList(group, 4, 4, 4, 1, out, status); });

    RTMx CBMx{};
    RTMx InvCBMx{};
    step("reference", [&](Status& status) {
      const TabSgNameRow* reference = FindReferenceSpaceGroup(group, CBMx, InvCBMx, status);
      std::fprintf(out, "reference %s\n", RowKey(reference).c_str());
      WriteChangeOfBasis(CBMx, InvCBMx, 0, out, status);
      WriteChangeOfBasis(CBMx, InvCBMx, 1, out, status);
    });
    // The group carried to the reference setting and completed there.
    GroupRecord carried;
    step("carried", [&](Status& status) {
      if (ChangeGroupBasis(group, CBMx, InvCBMx, carried.Group, status) == 0)
        CompleteTolvex(carried.Group, status);
      std::fprintf(out, "carried %s\n", carried.Group.HallSymbol.data());
    });
  });
}

// The descriptions of all settings, starting at row `first` and wrapping round.
std::vector<std::string> DescribeAll(std::size_t first) {
  const TableRows<TabSgNameRow> rows = SettingRows();
  std::vector<std::string> texts(rows.size());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const std::size_t i = (first + n) % rows.size();
    texts[i] = Describe(rows[i]);
  }
  return texts;
}

TEST(Concurrency, AllSettingsFromEightThreadsMatchOneThread) {
  const std::vector<std::string> expected = DescribeAll(0);
  ASSERT_EQ(expected.size(), 530u);

  // The threads wait for one another and then start at rows spread over the
  // table, so that different settings are worked on at the same moment.
  std::atomic<int> waiting{ThreadCount};
  std::vector<std::vector<std::string>> results(ThreadCount);
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t) {
    threads.emplace_back([&, t] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      results[t] = DescribeAll(t * expected.size() / ThreadCount);
    });
  }
  for (std::thread& thread : threads) thread.join();

  const TableRows<TabSgNameRow> rows = SettingRows();
  for (int t = 0; t < ThreadCount; ++t) {
    ASSERT_EQ(results[t].size(), expected.size());
    int differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (results[t][i] != expected[i] && ++differing <= 3)
        ADD_FAILURE() << "thread " << t << ", setting " << RowKey(&rows[i]) << ":\n"
                      << results[t][i] << "\nsingle thread:\n"
                      << expected[i];
    EXPECT_EQ(differing, 0) << "thread " << t;
  }
}

}  // namespace
}  // namespace tolvex
