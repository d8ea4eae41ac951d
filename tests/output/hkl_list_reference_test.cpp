// The reflection listing and its routines against the listing as first written: the
// same text, the same answers and the same failures on every group tried, groups or not.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "basis/change_of_basis.h"
#include "output/hkl_list.h"
#include "reference_hkl_list.h"
#include "seminvariants/seminvariants.h"
#include "support/capture.h"
#include "support/group_record.h"
#include "support/random_basis.h"
#include "support/test_hall_symbols.h"

namespace tolvex {
namespace {

using testing::Capture;
using testing::GroupRecord;

// The listings of the region up to 4, of a region with long rows of l and
// short ones of k, and of one without reflections, each with its failure, if
// any.
std::string Listing(const Tolvex& group,
                    void (*list)(const Tolvex&, int, int, int, int, std::FILE*, Status&)) {
  std::string text;
  for (const std::array<int, 3>& region :
       {std::array<int, 3>{4, 4, 4}, {2, 1, 11}, {2, 3, -1}}) {
    Status status;
    text += Capture(
        [&](std::FILE* out) { list(group, region[0], region[1], region[2], 1, out, status); });
    text += "\nstatus: " + status.Message + "\n";
  }
  return text;
}

// What each routine answers for one reflection, with the failure it leaves.
std::string Answers(const Tolvex& group, int h, int k, int l, bool fast) {
  Status status;
  EquivalentList list{};
  int phase = 99;
  const int absent = fast ? TestSystematicAbsence(group, h, k, l, &phase, status)
                          : reference::TestSystematicAbsence(group, h, k, l, &phase, status);
  std::string text = std::to_string(absent) + " " + std::to_string(phase) + " " + status.Message;
  status = Status{};
  const int m = fast ? CountEquivalents(group, &list, h, k, l, status)
                     : reference::CountEquivalents(group, &list, h, k, l, status);
  text += " | " + std::to_string(m) + " " + std::to_string(list.M) + " " + status.Message + ":";
  for (int n = 0; n < list.N; ++n) {
    const EquivalentReflection& e = list.Kept[static_cast<std::size_t>(n)];
    text += " " + std::to_string(e.hkl[0]) + "," + std::to_string(e.hkl[1]) + "," +
            std::to_string(e.hkl[2]) + "/" + std::to_string(e.PhaseShift);
  }
  int minH = 0;
  int minK = 0;
  int minL = 0;
  ReflectionIndexBounds(group, 3, 3, minH, minK, minL);
  const int smaller = fast ? FindSmallerEquivalent(group, minH, minK, minL, 3, 3, h, k, l)
                           : reference::FindSmallerEquivalent(group, minH, minK, minL, 3, 3, h, k, l);
  return text + " | " + std::to_string(smaller);
}

// False after the first difference, which is reported.
bool SameAsReference(const Tolvex& group, const std::string& what) {
  if (group.Lattice == nullptr) return true;
  const std::string fast = Listing(group, Simple_hklList);
  const std::string slow = Listing(group, reference::Simple_hklList);
  if (fast != slow) {
    ADD_FAILURE() << what << ": the listings differ\n" << fast << "\nreference:\n" << slow;
    return false;
  }
  for (int h = -3; h <= 3; ++h)
    for (int k = -3; k <= 3; ++k)
      for (int l = -3; l <= 3; ++l) {
        const std::string a = Answers(group, h, k, l, true);
        const std::string b = Answers(group, h, k, l, false);
        if (a != b) {
          ADD_FAILURE() << what << " at " << h << " " << k << " " << l << ": " << a
                        << "\nreference: " << b;
          return false;
        }
      }
  return true;
}

// The setting's group completed as a compact and as a full list, and carried
// into a random basis, each with its seminvariants.
TEST(HklListReferenceTest, EveryTableSettingInItsOwnAndARandomBasis) {
  std::mt19937 random(20261222);
  for (const TabSgNameRow& row : SettingRows()) {
    for (const bool compact : {true, false}) {
      Status status;
      GroupRecord record;
      ASSERT_TRUE(testing::BuildCompleted(record, row.HallSymbol, compact ? &row : nullptr, status))
          << row.HallSymbol << ": " << status.Message;
      ComputeSiVectors(record.Group, status);
      if (!SameAsReference(record.Group, std::string(row.HallSymbol) + (compact ? "" : " full")))
        return;
      if (!compact) continue;
      RTMx CBMx{};
      RTMx InvCBMx{};
      ASSERT_TRUE(testing::MakeRandomChange(random, *record.Group.CentringMx, CBMx, InvCBMx));
      GroupRecord carried;
      if (ChangeGroupBasis(record.Group, CBMx, InvCBMx, carried.Group, status) == 0)
        CompleteTolvex(carried.Group, status);
      ComputeSiVectors(carried.Group, status);
      if (!SameAsReference(carried.Group, std::string(row.HallSymbol) + " in a random basis"))
        return;
    }
  }
}

// Lists that are no groups: generators only, symbols of the tests as parsed,
// and a point group with one rotation too many, whose general reflections
// have more than 24 equivalents.
TEST(HklListReferenceTest, ListsThatAreNoGroups) {
  for (const char* hall : testing::TestHallSymbols)
    for (const int expandMode : {-1, 0, 1}) {
      Status status;
      GroupRecord record(expandMode);
      record.Parse(hall, status);
      if (!SameAsReference(record.Group, std::string(hall) + " ExpandMode " +
                                             std::to_string(expandMode)))
        return;
    }

  Status status;
  GroupRecord record(1);
  ASSERT_TRUE(testing::BuildCompleted(record, " P 4 2 3", nullptr, status)) << status.Message;
  record.Operations[static_cast<std::size_t>(record.Group.ListSize++)] =
      testing::Op(testing::Three_z);
  SameAsReference(record.Group, "P 4 2 3 and a hexagonal threefold");
}

}  // namespace
}  // namespace tolvex
