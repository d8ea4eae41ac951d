// The engine over all 530 settings, from their table rows and as operation lists
// in other bases, from many threads at once: every result must be one thread's.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "api/given_group.h"
#include "basis/change_of_basis.h"
#include "basis/conventional_basis.h"
#include "basis/extended_hall_reader.h"
#include "basis/operations_basis_change.h"
#include "basis/operations_reference.h"
#include "basis/reference_search.h"
#include "output/export_formats.h"
#include "output/group_listing.h"
#include "output/hkl_list.h"
#include "output/table_listings.h"
#include "seminvariants/seminvariants.h"
#include "support/capture.h"
#include "support/group_record.h"
#include "support/random_basis.h"
#include "support/row_helpers.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {
namespace {

using testing::Capture;
using testing::GroupRecord;

constexpr int ThreadCount = 8;

// Marks the failure of a step on an operation list: none may fail.
constexpr const char* OtherBasisMark = "in another basis:";

void PrintOperations(const OperationGroup& group, std::FILE* out) {
  std::fprintf(out, "%d operations\n", static_cast<int>(group.Operations.size()));
  for (const RTMx& S : group.Operations) {
    for (int r : S.R) std::fprintf(out, " %d", r);
    std::fprintf(out, " | %d %d %d\n", S.T[0], S.T[1], S.T[2]);
  }
}

// The setting's operation list carried into another basis, drawn from the
// row's key so that every thread draws the same one, and what the engine
// makes of it: closure, conventional basis, reference, the description with
// its extended Hall symbol, and the listings in the given basis.
void DescribeInOtherBasis(const TabSgNameRow& row, const RotMx& centringMx, std::FILE* out) {
  const auto step = [out](const char* name, auto&& run) {
    Status status;
    run(status);
    if (Failed(status))
      std::fprintf(out, "%s %s failed: %s\n", OtherBasisMark, name, status.Message.c_str());
  };
  const std::string key = RowKey(&row);
  std::seed_seq seeds(key.begin(), key.end());
  std::mt19937 random(seeds);
  OperationGroup table;
  OperationGroup given;
  step("given basis", [&](Status& status) {
    ReadExtendedHallSymbol(row.HallSymbol, table, status);
    if (Failed(status)) return;
    RTMx CBMx{};
    RTMx InvCBMx{};
    if (!testing::MakeRandomChange(random, centringMx, CBMx, InvCBMx))
      RecordSgError(status, "no change of basis drawn");
    else if (ChangeOperationsBasis(table, CBMx, InvCBMx, given, status))
      WriteChangeOfBasis(CBMx, InvCBMx, 0, out, status);
  });
  OperationGroup closed;
  step("closure", [&](Status& status) {
    if (CloseOperations(given.Operations, closed, status)) PrintOperations(closed, out);
  });
  step("conventional basis", [&](Status& status) {
    ConventionalBasis conventional;
    if (FindConventionalBasis(closed, conventional, status))
      WriteChangeOfBasis(conventional.CBMx, conventional.InvCBMx, 0, out, status);
  });
  step("operations reference", [&](Status& status) {
    OperationsReference reference;
    if (FindReferenceOfOperations(closed, reference, status)) {
      std::fprintf(out, "reference %s\n", RowKey(reference.ReferenceRow).c_str());
      WriteChangeOfBasis(reference.CBMx, reference.InvCBMx, 0, out, status);
    }
  });
  GivenGroup described;
  GroupRecord describedRecord;
  step("description", [&](Status& status) {
    if (DescribeGivenGroup(given.Operations, described, describedRecord.Group, status))
      std::fprintf(out, "%s %s\n", described.UnnamedBasis ? "extended" : "Hall",
                   described.HallSymbol.c_str());
  });
  if (!described.UnnamedBasis) return;
  GroupRecord scratch;
  GroupRecord record;
  step("given listing", [&](Status& status) {
    StoreUnnamedBasis(described, scratch.Group, record.Group, status);
    if (Failed(status)) return;
    WriteUnnamedBasisListing(record.Group, 1, 1, out, status);
    PutAllXYZ(record.Group, out, status);
    Simple_hklList(record.Group, 4, 4, 4, 1, out, status);
  });
}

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
    DescribeInOtherBasis(row, *group.CentringMx, out);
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
  const TableRows<TabSgNameRow> rows = SettingRows();
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(expected[i].find(OtherBasisMark), std::string::npos)
        << RowKey(&rows[i]) << ":\n" << expected[i];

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
