// The closure of the record against the closure as first written, a scan of the
// list for every product: the same operations in the same order, flags and messages.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/status.h"
#include "core/tabulated_rotations.h"
#include "data/lattice_types.h"
#include "data/setting_table.h"
#include "group/rotation_index.h"
#include "group/tolvex.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::GroupRecord;

// One candidate, stored when a scan of the list finds it new.
int TakeByScan(Tolvex& group, const RTMx& M, Status& status) {
  const int admitted = AdmitCandidate(group, M, status);
  if (admitted <= 0) return admitted;
  return StoreSeitzMx(group, M, status) < 0 ? -1 : 0;
}

// S, then every product of a stored operation j (1 <= j <= i) with each new
// operation i, in that order, to the end of the list.
int ExpandByScan(Tolvex& group, const RTMx& S, Status& status) {
  if (group.ListSize == 0 && StoreSeitzMx(group, RTMx{IdentityRotMx, {0, 0, 0}}, status) < 0)
    return -1;
  RTMx M = S;
  for (int& t : M.T) t = PositiveRemainder(t, STBF);
  int i = group.ListSize;
  if (TakeByScan(group, M, status) < 0) return -1;
  if (group.ExpandMode < 0 || i == group.ListSize) return 0;
  for (; i < group.ListSize; ++i)
    for (int j = 1; j <= i; ++j)
      if (TakeByScan(group, SeitzProduct(group.ListSeitzMx[j], group.ListSeitzMx[i]), status) < 0)
        return -1;
  return 0;
}

// The centring translations of the lattice, each with closure.
int ExpandLatticeByScan(Tolvex& group, const LatticeTr& lattice, Status& status) {
  for (int k = 1; k < lattice.VectorCount; ++k)
    if (ExpandByScan(group, RTMx{IdentityRotMx, lattice.Vectors[k]}, status) < 0) return -1;
  group.LatticeStatus = group.ExpandMode == 0 ? 1 : 0;
  return 0;
}

struct Outcome {
  std::vector<RTMx> Operations;
  int Result;
  int CentricCode;
  int CentreOffOrigin;
  int LatticeCode;
  int LatticeStatus;
  std::string Message;
};

enum class Route { Scan, Plain, Indexed };

// Feeds the operations one by one to a record of the mode, stopping at the
// first failure, and after each one that widens the lattice the new
// lattice's centring translations, as a Hall symbol's reader does; the
// stored ones go into the list first, without closure.
Outcome Feed(const std::vector<RTMx>& stored, const std::vector<RTMx>& operations, int expandMode,
             Route route) {
  GroupRecord record(expandMode);
  Tolvex& g = record.Group;
  Status status;
  for (const RTMx& S : stored) StoreSeitzMx(g, S, status);
  RotationIndex index;
  BuildRotationIndex(g, index);
  int result = 0;
  for (const RTMx& S : operations) {
    if (route == Route::Scan) result = ExpandByScan(g, S, status);
    if (route == Route::Plain) result = ExpandSeitzMx(g, S, status);
    if (route == Route::Indexed) result = ExpandSeitzMx(g, index, S, status);
    if (result == 0 && g.LatticeStatus == -1) {
      const LatticeTr& lattice = *g.Lattice;
      if (route == Route::Scan) result = ExpandLatticeByScan(g, lattice, status);
      if (route == Route::Plain) result = ExpandLatticeTr(g, lattice, status);
      if (route == Route::Indexed) result = ExpandLatticeTr(g, index, lattice, status);
    }
    if (result != 0) break;
  }
  return {std::vector<RTMx>(record.Operations.begin(), record.Operations.begin() + g.ListSize),
          result,
          g.CentricCode,
          g.CentreOffOrigin,
          g.Lattice->Code,
          g.LatticeStatus,
          status.Message};
}

void ExpectSameClosure(const std::vector<RTMx>& operations, const std::vector<RTMx>& stored = {}) {
  for (const int mode : {0, 1, -1}) {
    SCOPED_TRACE(::testing::Message() << "ExpandMode " << mode);
    const Outcome expected = Feed(stored, operations, mode, Route::Scan);
    for (const Route route : {Route::Plain, Route::Indexed}) {
      SCOPED_TRACE(route == Route::Plain ? "plain" : "indexed");
      const Outcome outcome = Feed(stored, operations, mode, route);
      ASSERT_EQ(outcome.Message, expected.Message);
      EXPECT_EQ(outcome.Result, expected.Result);
      EXPECT_EQ(outcome.CentricCode, expected.CentricCode);
      EXPECT_EQ(outcome.CentreOffOrigin, expected.CentreOffOrigin);
      EXPECT_EQ(outcome.LatticeCode, expected.LatticeCode);
      EXPECT_EQ(outcome.LatticeStatus, expected.LatticeStatus);
      ASSERT_EQ(outcome.Operations.size(), expected.Operations.size());
      for (std::size_t k = 0; k < expected.Operations.size(); ++k) {
        ASSERT_EQ(outcome.Operations[k].R, expected.Operations[k].R) << k;
        ASSERT_EQ(outcome.Operations[k].T, expected.Operations[k].T) << k;
      }
    }
  }
}

// The full list of every table setting, fed operation by operation, the
// inversion last when the group has one, as a change of basis feeds them.
TEST(ClosureReference, EveryTableSettingInEveryMode) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(row.HallSymbol);
    GroupRecord given;
    Status status;
    given.Parse(row.HallSymbol, status);
    ASSERT_EQ(status.Message, "");
    ExpectSameClosure(std::vector<RTMx>(given.Operations.begin() + 1,
                                        given.Operations.begin() + given.Group.ListSize));
  }
}

// Every table symbol's own sequence: the inversion when it has one, the
// centring translations of its lattice letter, then its generators, which
// a record that keeps only generators lists.
TEST(ClosureReference, EveryTableSymbolsGeneratorsInEveryMode) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(row.HallSymbol);
    GroupRecord given(-1);
    Status status;
    given.Parse(row.HallSymbol, status);
    ASSERT_EQ(status.Message, "");
    const std::string hall = row.HallSymbol;
    const bool centric = hall.find('-') < hall.find_first_not_of(" -");
    const LatticeTr* lattice = FindLatticeTr(hall[hall.find_first_not_of(" -")]);
    ASSERT_NE(lattice, nullptr);
    std::vector<RTMx> operations;
    if (centric) operations.push_back(RTMx{InversionRotMx, {0, 0, 0}});
    for (int k = 1; k < lattice->VectorCount; ++k)
      operations.push_back(RTMx{IdentityRotMx, lattice->Vectors[k]});
    operations.insert(operations.end(), given.Operations.begin() + 1,
                      given.Operations.begin() + given.Group.ListSize);
    ExpectSameClosure(operations);
  }
}

// Random operations: a few of some table group's operations in random order,
// which close to that group or a subgroup, and as many sets of tabulated
// rotations of every kind mixed (products that leave the table fail) with
// translations in twelfths: pure translations that widen the lattice or are
// illegal, inversions at and off the origin.
TEST(ClosureReference, RandomOperations) {
  const auto rows = SettingRows();
  std::mt19937 random(13);
  std::uniform_int_distribution<std::size_t> setting(0, rows.size() - 1);
  std::uniform_int_distribution<int> rotation(0, TabulatedRotationCount - 1);
  std::uniform_int_distribution<int> count(1, 4);
  std::uniform_int_distribution<int> kind(0, 5);
  const std::vector<int> steps = {0, 0, 0, 3, 4, 6, 6, 8, 9, 2};
  std::uniform_int_distribution<std::size_t> step(0, steps.size() - 1);
  for (int n = 0; n < 2000; ++n) {
    std::vector<RTMx> operations;
    if (n % 2 == 0) {
      GroupRecord given;
      Status status;
      given.Parse(rows[setting(random)].HallSymbol, status);
      std::uniform_int_distribution<int> pick(0, given.Group.ListSize - 1);
      for (int k = count(random); k > 0; --k)
        operations.push_back(given.Operations[static_cast<std::size_t>(pick(random))]);
    } else {
      for (int k = count(random); k > 0; --k) {
        const int which = kind(random);
        const std::size_t any = static_cast<std::size_t>(rotation(random));
        const RotMx& R = which == 0   ? IdentityRotMx
                         : which == 1 ? InversionRotMx
                                      : TabulatedRotations[any].R;
        const Vec3 t = {steps[step(random)], steps[step(random)], steps[step(random)]};
        operations.push_back(RTMx{R, t});
      }
    }
    // Every third set starts from a list that holds, unchecked, the identity
    // and a translation of half a cell, which no lattice may yet contain;
    // of the others, one in two from a list that holds the identity and the
    // set's first operation without its closure, so that the operations
    // before a new one need not form a group.
    std::vector<RTMx> stored;
    if (n % 3 == 0) stored = {RTMx{IdentityRotMx, {0, 0, 0}}, RTMx{IdentityRotMx, {6, 6, 0}}};
    if (n % 3 != 0 && n % 4 < 2 && operations.size() > 1) {
      stored = {RTMx{IdentityRotMx, {0, 0, 0}}, operations.front()};
      operations.erase(operations.begin());
    }
    SCOPED_TRACE(n);
    ExpectSameClosure(operations, stored);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace tolvex
